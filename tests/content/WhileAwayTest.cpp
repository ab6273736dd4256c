// The nests of the level that was left, over a real store file: the game is closed at one wall
// clock and started again at another.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/WallClock.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/Pet.h"
#include "game/persistence/SaveableStateMachine.h"
#include "game/rewards/DailyKey.h"
#include "game/rewards/WhileAway.h"
#include "tests/content/ShippedLevel.h"

namespace {

using namespace Hatchvale;
using namespace Hatchvale::Testing::ShippedLevels;

constexpr long long NOON = 1798804800;  // 2027-01-01 12:00 UTC
// The first level's grown dragon, a Grove: 8 wood every 3 s, up to 80.
constexpr const char* WOOD = "_Adult_Store_Wood";

struct WhileAwayRuns : ShippedLevel {
    std::string petLand;  // the path of the land that carries the level's pet

    // Closes a game at NOON that holds a grown dragon whose store holds `stored`.
    void LeaveWithAStoreOf(int stored) {
        engine::WallClock::Set({NOON, 0});
        Game game(content, Store());
        ASSERT_TRUE(game.Playing());
        game.Frame();
        Pet* pet = game.engine->GetScene().FindFirstActive<Pet>();
        Map* map = MonoServices::Get<InGameStateManager>()->MapInPlay();
        ASSERT_NE(map, nullptr);
        for (ILand* land : map->Lands())
            if (auto* l = dynamic_cast<Land*>(land); l && l->Object().GetComponentInChildren<Pet>(true))
                petLand = land->Path();
        ASSERT_FALSE(petLand.empty()) << (pet ? "" : "no pet on the level");
        engine::PreferencesStore& store = *engine::PreferencesStore::Main();
        store.SetString(petLand + "_State", "_Land_Unlocked_State");
        store.SetString(petLand + Pet::SUFFIX, DragonGrownState::NAME);
        store.SetInt(petLand + WOOD, stored);
    }
    // Starts the game again at `at` and plays a few frames.
    std::unique_ptr<Game> ReturnAt(long long at) {
        engine::WallClock::Set({at, 0});
        auto game = std::make_unique<Game>(content, Store());
        for (int i = 0; i < 3; ++i) game->Frame();
        return game;
    }
    void TearDown() override {
        engine::WallClock::Forget();
        ShippedLevel::TearDown();
    }
};

TEST_F(WhileAwayRuns, TheStoreOfTheLevelLeftFillsForTheTimeAwayAndTheScreenSaysSo) {
    const struct {
        const char* what;
        int stored;      // in the store when the game was closed
        long long away;  // by the clock
        int gained;      // listed on the screen, 0 for no screen
        const char* caption;
    } cases[] = {
        {"five minutes away", 40, 5 * 60, 40, "Gathered in 5 min:"},
        {"twelve seconds away", 0, 12, 4 * 8, "Gathered in 12 s:"},
        {"three hours away, counted as two", 0, 3 * 3600, 80, "Gathered in 2 h:"},
        {"the clock set back", 0, -600, 0, ""},
        {"a store already full", 80, 3600, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        LeaveWithAStoreOf(c.stored);
        if (HasFatalFailure()) return;
        auto game = ReturnAt(NOON + c.away);
        ASSERT_TRUE(game->Playing());
        auto* away = game->engine->GetScene().FindFirstActive<WhileAway>();
        ASSERT_NE(away, nullptr);
        EXPECT_EQ(engine::PreferencesStore::Main()->GetInt(petLand + WOOD), c.stored + c.gained);
        EXPECT_EQ(away->Showing(), c.gained > 0);
        if (c.gained > 0) {
            ASSERT_EQ(away->Last().size(), 1u);
            EXPECT_EQ(away->Last()[0].dragon, "Grove");
            EXPECT_EQ(away->Last()[0].amount, c.gained);
            bool captioned = false;
            for (engine::Text* text : away->Object().GetComponentsInChildren<engine::Text>(false))
                captioned |= text->Value() == c.caption;
            EXPECT_TRUE(captioned) << c.caption;
        }
        // The stamp moves on with the clock, so a second start at once finds no time away.
        game.reset();
        auto again = ReturnAt(NOON + c.away);
        auto* second = again->engine->GetScene().FindFirstActive<WhileAway>();
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(second->Showing());
        EXPECT_EQ(engine::PreferencesStore::Main()->GetInt(petLand + WOOD), c.stored + c.gained);
    }
}

// One screen at a time: the next day's key first, then what the nest gathered.
TEST_F(WhileAwayRuns, TheNextDaysKeyComesFirstThenTheNests) {
    LeaveWithAStoreOf(0);
    if (HasFatalFailure()) return;
    auto game = ReturnAt(NOON + 86400);
    engine::Scene& scene = game->engine->GetScene();
    auto* daily = scene.FindFirstActive<DailyKey>();
    auto* away = scene.FindFirstActive<WhileAway>();
    ASSERT_TRUE(daily && away);
    ASSERT_TRUE(daily->Showing());
    for (int i = 0; i < 10; ++i) game->Frame();
    EXPECT_FALSE(away->Showing());
    daily->Dismiss();
    game->Frame();
    EXPECT_TRUE(away->Showing());
    EXPECT_EQ(away->Away(), WhileAway::MAX_SECONDS);
}

}  // namespace
