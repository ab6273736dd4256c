// The small decorations on the shipped lands: the same at every start, and never on a pay pad, in
// the walkways that cross a land, or over anything that stands on it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/Decorations.h"
#include "content/MainScene.h"
#include "content/looks/Meshes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/map/Land.h"
#include "game/map/Map.h"
#include "tests/content/LevelCycle.h"

namespace {

using namespace Hatchvale;
using engine::Vec3;

struct Placed {
    std::string mesh;
    Vec3 at;
    float radius;
    bool operator==(const Placed& o) const {
        return mesh == o.mesh && std::fabs(at.x - o.at.x) < 1e-4f && std::fabs(at.z - o.at.z) < 1e-4f &&
               std::fabs(radius - o.radius) < 1e-4f;
    }
};

// One shipped level in play, from a fresh in-memory save that starts on it.
struct LevelInPlay {
    std::unique_ptr<engine::Engine> engine;
    engine::PhysicsWorld physics;

    LevelInPlay(Content::ContentLibrary& content, int level) {
        auto store = engine::PreferencesStore::InMemory();
        store->SetInt("CurrentLevelNumber", level);
        engine = std::make_unique<engine::Engine>(std::move(store));
        engine->AddFixedStepSystem(&physics);
        Content::BuildMainScene(engine->GetScene(), content);
        for (int i = 0; i < 120 && !Playing(); ++i) engine->Frame(1.0f / 60);
    }
    ~LevelInPlay() {
        engine->RemoveFixedStepSystem(&physics);
        engine.reset();
    }
    LevelInPlay(const LevelInPlay&) = delete;
    LevelInPlay& operator=(const LevelInPlay&) = delete;

    bool Playing() const { return Testing::LevelPlaying(); }
    Map* CurrentMap() const { return Testing::BuiltMap(); }
    // Every decoration of the map, on open lands and on lands for sale alike.
    static std::vector<Placed> Decorations(const Map& map) {
        std::vector<Placed> out;
        for (engine::Renderer* r : map.Object().GetComponentsInChildren<engine::Renderer>(true))
            if (r->Mesh().starts_with("Decor_"))
                out.push_back({r->Mesh(), r->GetTransform().Position(),
                               Content::DECORATION_RADIUS * r->GetTransform().LossyScale().x});
        return out;
    }
};

struct Decorations : ::testing::TestWithParam<int> {
    Content::ContentLibrary content;
    void SetUp() override {
        content.Load(HATCHVALE_SOURCE_DIR "/assets");
        engine::AssetLibrary::SetMain(&content.Assets());
    }
    void TearDown() override { engine::AssetLibrary::SetMain(nullptr); }
};

// Whether a decoration's disc reaches into a box on the ground.
bool Touches(const Placed& d, const engine::Aabb& box) {
    const Content::KeepOut area{{(box.min.x + box.max.x) * 0.5f, (box.min.z + box.max.z) * 0.5f},
                                {(box.max.x - box.min.x) * 0.5f, (box.max.z - box.min.z) * 0.5f}};
    return Content::Overlaps(area, d.at, d.radius);
}

TEST_P(Decorations, StayOffPadsWalkwaysAndWhatStandsOnTheLand) {
    LevelInPlay play(content, GetParam());
    const Map* current = play.CurrentMap();
    ASSERT_TRUE(play.Playing() && current);
    const std::vector<Placed> decorations = LevelInPlay::Decorations(*current);
    ASSERT_FALSE(decorations.empty()) << "level " << GetParam() << " has no decorations";
    engine::SceneObject& map = current->Object();

    // The ways from each land's middle to the pads at the middle of its edges, a pad wide.
    constexpr float PATH_HALF = 0.6f, EDGE = 2.5f;
    for (const Land* land : map.GetComponentsInChildren<Land>(true)) {
        const Vec3 c = land->GetTransform().Position();
        for (const Placed& d : decorations)
            for (const Content::KeepOut& path :
                 {Content::KeepOut{{c.x, c.z}, {PATH_HALF, EDGE}}, Content::KeepOut{{c.x, c.z}, {EDGE, PATH_HALF}}})
                EXPECT_FALSE(Content::Overlaps(path, d.at, d.radius))
                    << d.mesh << " at " << d.at.x << ", " << d.at.z << " on a path";
    }
    // Every pad (a land's, a pet's), every solid thing and every spot where something is
    // noticed or collected; the wide areas (a land's own volume, where a baby notices the player,
    // the border's walls) are not things standing on a land.
    int checked = 0;
    for (const engine::BoxCollider* box : map.GetComponentsInChildren<engine::BoxCollider>(true)) {
        const engine::Aabb bounds = box->Bounds();
        if (bounds.max.x - bounds.min.x > 3.5f || bounds.max.z - bounds.min.z > 3.5f) continue;
        ++checked;
        for (const Placed& d : decorations)
            EXPECT_FALSE(Touches(d, bounds))
                << d.mesh << " at " << d.at.x << ", " << d.at.z << " over " << box->Object().Name() << " "
                << bounds.min.x << ".." << bounds.max.x << ", " << bounds.min.z << ".." << bounds.max.z;
    }
    EXPECT_GT(checked, 0);
}

TEST_P(Decorations, AreTheSameAtEveryStart) {
    std::vector<Placed> first, second;
    {
        LevelInPlay play(content, GetParam());
        const Map* map = play.CurrentMap();
        ASSERT_NE(map, nullptr);
        first = LevelInPlay::Decorations(*map);
    }
    {
        LevelInPlay play(content, GetParam());
        const Map* map = play.CurrentMap();
        ASSERT_NE(map, nullptr);
        second = LevelInPlay::Decorations(*map);
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Decorations, ::testing::Range(1, 11));

// A layout's seed moves the decorations; the same seed puts them back.
TEST(DecorationSpots, FollowTheSeed) {
    const std::vector<Content::KeepOut> keepOuts = Content::LandKeepOuts(false);
    const auto spots = [&](int layoutSeed) {
        std::vector<float> out;
        for (const Content::DecorationSpot& s :
             Content::PlaceDecorations(Content::LandSeed("Level1", layoutSeed, 1, 2), 4, keepOuts))
            out.insert(out.end(), {s.at.x, s.at.z, s.yaw, s.scale, static_cast<float>(s.variant)});
        return out;
    };
    EXPECT_EQ(spots(0), spots(0));
    EXPECT_NE(spots(0), spots(1));
    // A bare land has room in each of its quarters, and no variants give nothing.
    EXPECT_EQ(spots(0).size(), 4u * 5u);
    EXPECT_TRUE(Content::PlaceDecorations(7, 0, keepOuts).empty());
}

}  // namespace
