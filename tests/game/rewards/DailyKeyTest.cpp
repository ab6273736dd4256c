#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/persistence/SaveManager.h"
#include "game/rewards/DailyKey.h"

namespace {

using namespace Hatchvale;

constexpr long long TODAY = 20819;  // 2027-01-01

// The daily key over one store: each "start" makes the component afresh, as a new run does.
struct DailyKeyTest : ::testing::Test {
    engine::Engine engine;
    SaveManager* saves = nullptr;
    void SetUp() override { saves = &engine.GetScene().CreateObject("Services").AddComponent<SaveManager>(); }
    DailyKey& Start() {
        engine::SceneObject& root = engine.GetScene().CreateObject("DailyKey");
        auto& daily = root.AddComponent<DailyKey>();
        daily.SetVisuals(&engine.GetScene().CreateObject("Visuals", &root));
        return daily;
    }
    int KeysHeld() { return Wallet::Get<Keys>().Amount(); }
};

// Each case is a run of starts, one a day given, with the keys that each start grants.
TEST_F(DailyKeyTest, OneKeyADayOnlyForwardAndNeverACatchUp) {
    const struct {
        const char* name;
        std::vector<long long> days;
        std::vector<int> granted;
    } cases[] = {
        {"a new day", {TODAY, TODAY + 1}, {1, 1}},
        {"the same day", {TODAY, TODAY, TODAY}, {1, 0, 0}},
        {"a day skipped", {TODAY, TODAY + 2}, {1, 1}},
        {"the clock set back", {TODAY + 3, TODAY + 1, TODAY + 3, TODAY + 4}, {1, 0, 0, 1}},
        {"a year ahead, then back", {TODAY, TODAY + 365, TODAY + 1, TODAY + 366}, {1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Preferences().DeleteAll();
        Wallet::Restart();
        for (std::size_t i = 0; i < c.days.size(); ++i) {
            SCOPED_TRACE(i);
            // Room for a key at every start: spend what the last one gave.
            Wallet::Get<Keys>().Remove(3);
            DailyKey& daily = Start();
            EXPECT_EQ(daily.Check(c.days[i]), c.granted[i] == 1);
            EXPECT_EQ(KeysHeld(), c.granted[i]);
            EXPECT_EQ(daily.Showing(), c.granted[i] == 1);
            EXPECT_FALSE(daily.Check(c.days[i])) << "twice on one day";
            engine.GetScene().Destroy(daily.Object());
            engine.Frame(1.0f / 60);
        }
    }
}

TEST_F(DailyKeyTest, TheDayGrantedOutlivesTheWipeAndAFullWalletKeepsTheKeyWaiting) {
    DailyKey& daily = Start();
    ASSERT_TRUE(daily.Check(TODAY));
    saves->Clear();  // a level ends
    EXPECT_EQ(engine.Preferences().GetInt(DailyKey::KEY, 0), TODAY);
    daily.Dismiss();
    EXPECT_FALSE(daily.Showing());

    Wallet::Get<Keys>().Add(3);
    EXPECT_FALSE(daily.Check(TODAY + 1)) << "no room for a fourth key";
    EXPECT_EQ(daily.LastDay(), TODAY) << "the day's key still waits";
    Wallet::Get<Keys>().Remove(1);
    EXPECT_TRUE(daily.Check(TODAY + 1));
    EXPECT_EQ(KeysHeld(), 3);
}

}  // namespace
