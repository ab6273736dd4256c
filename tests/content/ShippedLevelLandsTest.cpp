#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Text.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/economy/OwnedAcquirable.h"
#include "game/harvest/Harvest.h"
#include "game/map/LandUnlocked.h"
#include "game/map/PayPads.h"
#include "game/ui/UI_Buy.h"
#include "tests/content/ShippedLevel.h"

using namespace Hatchvale;
using namespace Hatchvale::Testing::ShippedLevels;

namespace {

// On the first level's map the land below the starting land costs 100 Wood (index 5), and the land
// below it (index 4) can only be reached through it.
constexpr int BOUGHT = 5;
constexpr int BEYOND = 4;
constexpr engine::Vec3 AT_THE_EDGE{-2.5f, 0, 0.6f};  // on the starting land, on the bought land's pad

TEST_F(ShippedLevel, StandingOnThePadBuysTheLandAndItStaysBought) {
    {
        Game game(content, Store());
        ASSERT_TRUE(game.Playing());
        Land& land = *game.LandAt(BOUGHT);
        Land& beyond = *game.LandAt(BEYOND);
        IAcquirable* bought = Game::PurchaseOf(land);
        ASSERT_NE(bought, nullptr);
        IAcquirable& purchase = *bought;
        ASSERT_EQ(purchase.Required(), 100);
        EXPECT_FALSE(Game::TagOf(beyond) && Game::TagOf(beyond)->Showing());
        game.Balance("Wood").Balance(1000);
        int updates = 0;
        purchase.OnUpdated().Subscribe([&](IAcquirable&) { ++updates; });

        game.Player(AT_THE_EDGE);
        // The tag pulses with the payments but never shrinks below its size, so its number stays readable.
        float smallest = 1, largest = 1;
        for (int i = 0; i < 60 * 20 && !land.Available(); ++i) {
            game.Frame();
            UI_Buy* tag = Game::TagOf(land);
            auto* pulse = tag ? tag->Object().GetComponentInChildren<PercentageBasedTransformScaleSetter>() : nullptr;
            if (!pulse) continue;
            smallest = std::min(smallest, pulse->GetTransform().LocalScale().x);
            largest = std::max(largest, pulse->GetTransform().LocalScale().x);
        }

        ASSERT_TRUE(land.Available());
        EXPECT_GE(smallest, 0.999f);
        EXPECT_GT(largest, 1.05f);
        EXPECT_LE(largest, 1.2f);
        EXPECT_EQ(updates, 75);  // 74 single units, then the rest in one lump
        EXPECT_EQ(game.Balance("Wood").Balance(), 900);
        EXPECT_EQ(game.Balance("UnlockedLands").Balance(), 1);
        EXPECT_TRUE(land.Object().GetComponentInChildren<LandUnlocked>(true)->Animating());  // the pop-up
        // What stands on the land grows with it, from small to its full size.
        const auto* tree = land.Object().GetComponentInChildren<Harvest>(true);
        ASSERT_NE(tree, nullptr);
        const float early = tree->GetTransform().LossyScale().x;
        bool unlockSound = false;
        for (std::size_t v = 0; v < engine::AudioMixer::Main().VoiceCount(); ++v) {
            const engine::AudioClip* clip = engine::AudioMixer::Main().Voice(v).clip;
            unlockSound |= clip && clip->Name() == "Unlock";
        }
        EXPECT_TRUE(unlockSound);
        for (int i = 0; i < 60; ++i) game.Frame();
        EXPECT_LT(early, tree->GetTransform().LossyScale().x * 0.5f);
        EXPECT_NEAR(tree->GetTransform().LossyScale().x, tree->GetTransform().LocalScale().x, 1e-3f);
        ASSERT_NE(Game::TagOf(beyond), nullptr);
        EXPECT_TRUE(Game::TagOf(beyond)->Showing());  // reachable now, through the bought land
        EXPECT_EQ(game.engine->Preferences().GetString("Land_5_State"), "_Land_Unlocked_State");

        // Pay part of the land beyond, then stop.
        game.Player({-2.5f, 0, -4.4f});
        for (int i = 0; i < 12; ++i) game.Frame();
    }
    Game again(content, Store());
    Land& land = *again.LandAt(BOUGHT);
    EXPECT_TRUE(land.Available());
    EXPECT_FALSE(land.Object().GetComponentInChildren<LandUnlocked>(true)->Animating());  // no pop-up
    EXPECT_EQ(again.Balance("UnlockedLands").Balance(), 1);
    IAcquirable* beyond = Game::PurchaseOf(*again.LandAt(BEYOND));
    ASSERT_NE(beyond, nullptr);
    IAcquirable& rest = *beyond;
    EXPECT_GT(rest.Owed(), 0);
    EXPECT_LT(rest.Owed(), rest.Required());
    EXPECT_EQ(again.engine->Preferences().GetInt("Land_4_Resource_Acquire_Current"), rest.Owed());
}

// A locked land takes payment only from a player on one of its pads, and a pad is live only on an
// edge the land shares with an open land. A corner of the starting land touches two lands for sale
// (and a third across the diagonal) and pays none of them.
TEST_F(ShippedLevel, OnlyALivePadTakesPaymentAndACornerTakesNone) {
    Game game(content, Store());
    ASSERT_TRUE(game.Playing());
    game.Balance("Wood").Balance(1000);
    game.Balance("Stone").Balance(1000);
    // Around the starting land (centre -2.5, 2.5): 2 to the left, 5 below, 7 above (in Stone), and 1
    // diagonally below-left.
    const int lands[] = {2, 5, 7, 1};
    const struct {
        const char* where;
        engine::Vec3 at;
        int paid;  // the land paid, or -1
    } cases[] = {
        {"on the pad of the land below", {-2.5f, 0, 0.6f}, 5},
        {"on the pad of the land to the left", {-4.4f, 0, 2.5f}, 2},
        {"on the pad of the land above", {-2.5f, 0, 4.4f}, 7},
        {"at the corner shared with the left, lower and diagonal lands", {-4.55f, 0, 0.45f}, -1},
        {"beside a pad, along the edge", {-3.9f, 0, 0.5f}, -1},
        {"in the middle of the starting land", {-2.5f, 0, 2.5f}, -1},
    };
    auto owed = [&](int index) {
        Land* land = game.LandAt(index);
        IAcquirable* purchase = land ? Game::PurchaseOf(*land) : nullptr;
        return purchase ? purchase->Owed() : -1;
    };
    auto& player = game.Player({-2.5f, 0, 2.5f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        int before[std::size(lands)];
        for (std::size_t k = 0; k < std::size(lands); ++k) before[k] = owed(lands[k]);
        player.MovePosition(c.at);
        for (int i = 0; i < 30; ++i) game.Frame();
        for (std::size_t k = 0; k < std::size(lands); ++k) {
            const int now = owed(lands[k]);
            if (lands[k] == c.paid)
                EXPECT_LT(now, before[k]) << "land " << lands[k];
            else
                EXPECT_EQ(now, before[k]) << "land " << lands[k];
        }
        player.MovePosition({-2.5f, 0, 2.5f});
        for (int i = 0; i < 3; ++i) game.Frame();
    }
    // The land below shows one pad, on the edge it shares with the starting land; the one across
    // the diagonal shows none: its edges all face lands still for sale.
    auto* below = game.LandAt(5)->Object().GetComponentInChildren<PayPads>(true);
    auto* diagonal = game.LandAt(1)->Object().GetComponentInChildren<PayPads>(true);
    ASSERT_TRUE(below && diagonal);
    for (int side = 0; side < PayPads::COUNT; ++side) {
        EXPECT_EQ(below->Live(side), side == 0) << "side " << side;
        EXPECT_FALSE(diagonal->Live(side)) << "side " << side;
    }
}

// A land priced in unlocked lands is reached, not paid: its tag counts the lands still missing
// (the first level's is 9 lands away at the start), where a paid price counts what is left to pay.
TEST_F(ShippedLevel, ATagOfAReachedPriceShowsWhatIsStillMissing) {
    Game game(content, Store());
    ASSERT_TRUE(game.Playing());
    game.Frame();
    int checked = 0;
    for (int index = 0; index < 16; ++index) {
        Land* land = game.LandAt(index);
        if (!land || land->Available()) continue;
        IAcquirable* purchase = Game::PurchaseOf(*land);
        UI_Buy* tag = Game::TagOf(*land);
        if (!purchase || !tag || !tag->Showing()) continue;
        const engine::Text* label = tag->Object().GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        const bool reached = dynamic_cast<OwnedAcquirable*>(purchase) != nullptr;
        EXPECT_EQ(label->Value(), std::to_string(purchase->Owed())) << "land " << index;
        checked += reached ? 1 : 0;
    }
    EXPECT_EQ(checked, 1) << "the first level shows one land priced in lands";
}

}  // namespace
