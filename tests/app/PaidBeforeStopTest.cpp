#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "engine/files/DataFolder.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

// A save left by a game stopped in the frame after a purchase was paid in full: the price is
// saved at 0, and the owner's next step (the egg hatching, the baby evolving, the land opening)
// never ran. Started again on that save, the game must take the step at once.
struct PaidBeforeStopTest : ::testing::Test {
    kit::TempFolder temp{"hatchvale-paid-before-stop"};
    void TearDown() override { engine::DataFolder::Set({}); }
};

struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> strings;
    std::vector<std::pair<std::string, int>> ints;
    std::string key, expected;  // what the save holds once the game has played a few seconds
};

TEST_F(PaidBeforeStopTest, APurchaseSavedWithNothingOwedCompletesWhenTheGameStartsAgain) {
    const std::string sprout = R"({"Count":1,"Unlocked":true,"UnlockedThisLevel":false})";
    const Case cases[] = {
        {"an egg paid in full hatches",
         {{"Land_9_State", "_Land_Unlocked_State"}, {"Land_9_Pet_State", "_Pet_Egg_State"}},
         {{"Land_9_Dragon_Egg_State_Resource_Acquire_Current", 0}},
         "Land_9_Pet_State",
         "_Pet_Small_State"},
        {"a baby paid in full evolves",
         {{"Land_9_State", "_Land_Unlocked_State"}, {"Land_9_Pet_State", "_Pet_Small_State"}},
         {{"Land_9_Dragon_Small_State_Resource_Acquire_Current", 0}},
         "Land_9_Pet_State",
         "_Pet_Grown_State"},
        {"a land paid in full opens",
         {},
         {{"Land_5_Resource_Acquire_Current", 0}},
         "Land_5_State",
         "_Land_Unlocked_State"},
        {"a land priced in dragon kinds already raised opens",
         {{"Dragon-Sprout_Data", sprout}},
         {{"CurrentLevelNumber", 3}},
         "Land_10_State",
         "_Land_Unlocked_State"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = temp / c.name;
        {
            auto store = engine::PreferencesStore::OpenFile(data / STORE_FILE);
            for (const auto& [key, value] : c.strings) store->SetString(key, value);
            for (const auto& [key, value] : c.ints) store->SetInt(key, value);
        }
        Options o;
        o.headless = true;
        o.frames = 360;  // six seconds: the switch, the sequence and its reveal
        o.seed = 1;
        o.dataDir = data.string();
        std::ostringstream out, err;
        ASSERT_EQ(Hatchvale::App::Run(o, out, err), 0) << err.str();
        auto store = engine::PreferencesStore::OpenFile(data / STORE_FILE);
        EXPECT_EQ(store->GetString(c.key), c.expected);
    }
    // The hatched and evolved dragons are counted by their sequences, as after a live payment.
    auto hatched = engine::PreferencesStore::OpenFile(temp / cases[0].name / STORE_FILE);
    EXPECT_NE(hatched->GetString("Dragon-Sprout_Data").find("\"Count\":1"), std::string::npos)
        << hatched->GetString("Dragon-Sprout_Data");
    auto evolved = engine::PreferencesStore::OpenFile(temp / cases[1].name / STORE_FILE);
    EXPECT_NE(evolved->GetString("Dragon-Grove_Data").find("\"Count\":1"), std::string::npos)
        << evolved->GetString("Dragon-Grove_Data");
}

}  // namespace
