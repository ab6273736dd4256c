#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Acquirable.h"
#include "game/flow/UI_LandArrow.h"
#include "game/map/ILand.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/PayPads.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

// The first level, whose open lands are the start (-2.5, 2.5) and the instant land (2.5, 2.5),
// with a 10-Wood land below the instant land and 100-Wood lands around.
struct ShippedLandArrow : Testing::MainSceneGame {
    UI_LandArrow* Arrow(bool edge) {
        std::vector<UI_LandArrow*> arrows;
        engine->GetScene().FindAllActive(arrows);
        for (UI_LandArrow* arrow : arrows)
            if ((arrow->Object().Name() == "NextLand") == edge) return arrow;
        return nullptr;
    }
    const std::vector<ILand*>& Lands() {
        static const std::vector<ILand*> none;
        const Map* map = CurrentMap();
        return map ? map->Lands() : none;
    }
    ILand* LandAt(float x, float z) {
        for (ILand* land : Lands()) {
            const engine::Vec3 p = land->GetPositionWithOffsetY(0);
            if (std::abs(p.x - x) < 0.1f && std::abs(p.z - z) < 0.1f) return land;
        }
        return nullptr;
    }
    engine::Vec3 Player() { return engine->GetScene().FindFirstActive<Harvester>()->GetTransform().Position(); }
    // The pad the arrow should point at, found afresh from every land as things stand: the nearest
    // live pad of the first of the cheapest lands for sale.
    bool Fresh(bool affordableOnly, engine::Vec3& target) {
        bool found = false;
        int cheapest = 0;
        for (ILand* land : Lands()) {
            auto* state = dynamic_cast<Land&>(*land).Object().GetComponentInChildren<LandLockedState>(true);
            const auto* purchase = state ? dynamic_cast<const Acquirable*>(state->Acquirable()) : nullptr;
            engine::Vec3 pad;
            if (!purchase || purchase->Owed() <= 0 || !state->Pads()->Nearest(Player(), pad)) continue;
            if (affordableOnly && purchase->Resource()->Balance() < purchase->Owed()) continue;
            if (!found || purchase->Owed() < cheapest) {
                found = true;
                cheapest = purchase->Owed();
                target = pad;
            }
        }
        return found;
    }
    // Each arrow on screen points where a fresh look says (the hint's goes once a land is
    // bought); returns the edge arrow's target.
    engine::Vec3 ExpectBothAsFresh(const char* when) {
        engine::Vec3 fresh{}, edge{};
        for (bool affordable : {false, true}) {
            UI_LandArrow* arrow = Arrow(affordable);
            if (!arrow) {
                EXPECT_FALSE(affordable) << when << ": the edge arrow is gone";
                continue;
            }
            const bool found = Fresh(affordable, fresh);
            EXPECT_EQ(arrow->HasTarget(), found) << when << (affordable ? ", edge arrow" : ", hint arrow");
            if (found && arrow->HasTarget()) {
                EXPECT_NEAR(engine::Vec3::Distance(arrow->Target(), fresh), 0, 1e-4f) << when;
                if (affordable) edge = arrow->Target();
            }
        }
        return edge;
    }
    void PayOnPad(engine::Vec3 pad, ILand& land, int wood) {
        Balance("Wood").Balance(wood);
        PlayerAt(pad);
        FramesUntil([&] { return Balance("Wood").Balance() == 0; }, 10);
        PlayerAt(land.GetPositionWithOffsetY(0) + engine::Vec3{0, 0, 5});  // off the pads again
        Frame();
    }
};

// The arrows choose their land again only when something it depends on changes: a balance, a
// land bought or paid in part, a pad gone live; and follow the player to the chosen land's
// nearest pad every frame.
TEST_F(ShippedLandArrow, FollowBalancesLandStatesAndThePlayer) {
    ASSERT_NE(Arrow(false), nullptr);
    UI_LandArrow* edge = Arrow(true);
    ASSERT_NE(edge, nullptr);
    Balance("Stone").Balance(0);
    Balance("Wood").Balance(5);
    Frame();
    EXPECT_FALSE(edge->HasTarget()) << "nothing is affordable with 5 Wood";
    ExpectBothAsFresh("5 Wood");

    Balance("Wood").Balance(10);
    Frame();
    ASSERT_TRUE(edge->HasTarget()) << "the 10-Wood land is affordable";
    const engine::Vec3 first = ExpectBothAsFresh("10 Wood");

    // Bought: the land below the instant land opens, and its neighbours' pads go live.
    ILand* below = LandAt(2.5f, -2.5f);
    ASSERT_NE(below, nullptr);
    PayOnPad(first, *below, 10);
    ASSERT_TRUE(FramesUntil([&] { return below->Available(); }, 5));
    Frame();
    EXPECT_FALSE(edge->HasTarget()) << "the Wood went on the land";
    ExpectBothAsFresh("the 10-Wood land bought");

    // Paid in part: the 100-Wood land below the start, with pads on the start's side and on the
    // new land's side, owes 95 and is the cheapest Wood land.
    ILand* belowStart = LandAt(-2.5f, -2.5f);
    ASSERT_NE(belowStart, nullptr);
    PayOnPad({-2.5f, Player().y, 0.6f}, *belowStart, 5);
    Balance("Wood").Balance(95);
    PlayerAt({-2.5f, Player().y, 3.5f});  // on the start, above the land
    Frame();
    Frame();
    const engine::Vec3 fromAbove = ExpectBothAsFresh("95 owed, the player above");
    EXPECT_NEAR(fromAbove.x, -2.5f, 0.5f) << "the pad on the start's side";

    PlayerAt({3.5f, Player().y, -2.5f});  // on the new land, right of it
    Frame();
    Frame();
    const engine::Vec3 fromRight = ExpectBothAsFresh("95 owed, the player on the right");
    EXPECT_NEAR(fromRight.z, -2.5f, 0.5f) << "the pad on the new land's side";

    Balance("Wood").Balance(94);
    Frame();
    EXPECT_FALSE(edge->HasTarget()) << "one Wood short";
    ExpectBothAsFresh("94 Wood");
}

// An arrow whose inputs hold is left where it stands; after each kind of change it stands where
// placing it afresh puts it, in the same frame.
TEST_F(ShippedLandArrow, StandsWhereAFreshPlacementPutsIt) {
    Balance("Wood").Balance(10);
    for (int i = 0; i < 30; ++i) Frame();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    struct Standing {
        bool shown;
        engine::Vec3 at;
        engine::Quat turn;
        bool operator==(const Standing&) const = default;
    };
    auto standing = [](const UI_LandArrow& arrow) {
        const engine::Transform& t = arrow.Arrow()->GetTransform();
        return Standing{arrow.Shown(), t.Position(), t.Rotation()};
    };
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"nothing", [] {}},
        {"the player walks",
         [&] {
             PlayerAt(Player() + engine::Vec3{0.5f, 0, 0.3f});
         }},
        {"the camera moves",
         [&] {
             camera->GetTransform().Position(camera->GetTransform().Position() + engine::Vec3{3, 0, -2});
         }},
        {"the camera's view narrows", [&] { camera->FieldOfView = 40; }},
        {"the screen turns", [] { engine::Screen::Size(960, 540); }},
        {"the 10 Wood is spent", [&] { Balance("Wood").Balance(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Settled first: the camera glides after the player, and a view that still moves would
        // place the arrows afresh whatever changed.
        for (int i = 0; i < 600; ++i) {
            const std::uint64_t view = camera->ViewVersion();
            Frame();
            if (camera->ViewVersion() == view) break;
        }
        c.apply();
        engine->Frame(0);
        for (bool edge : {false, true}) {
            UI_LandArrow* arrow = Arrow(edge);
            ASSERT_NE(arrow, nullptr);
            const Standing kept = standing(*arrow);
            // Written where it stands, it forgets what it was placed from and is placed again.
            arrow->Arrow()->GetTransform().Position(arrow->Arrow()->GetTransform().Position());
            arrow->LateUpdate();
            EXPECT_EQ(kept, standing(*arrow)) << (edge ? "edge arrow" : "hint arrow");
        }
    }
}

}  // namespace
