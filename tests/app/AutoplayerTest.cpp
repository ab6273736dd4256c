#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Game.h"
#include "engine/files/DataFolder.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/FileBytes.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

struct AutoplayerRun : ::testing::Test {
    kit::TempFolder temp{"hatchvale-bot"};
    fs::path dir = temp / "run";        // not there yet, as on a first start
    std::optional<std::string> assets;  // the shipped ones unless set
    void TearDown() override { engine::DataFolder::Set({}); }
    int Play(std::optional<double> seconds, std::optional<int> levels, std::string& out) {
        Options o;
        o.headless = true;
        o.bot = true;
        o.seed = 1;
        o.seconds = seconds;
        o.levels = levels;
        o.dataDir = dir.string();
        o.assetsDir = assets;
        std::ostringstream text, err;
        int rc = Hatchvale::App::Run(o, text, err);
        out = text.str() + err.str();
        return rc;
    }
    std::unique_ptr<engine::PreferencesStore> Store() const {
        return engine::PreferencesStore::OpenFile(dir / STORE_FILE);
    }
};

// The autoplayer plays through the touch input alone, so finishing a level proves the whole loop:
// walking, harvesting, buying lands at their edges and the portal. The first level's key, the
// day's key and one more bought with the gems they gave each open a chest through the reward
// screen's own buttons.
TEST_F(AutoplayerRun, FinishesTheFirstLevelWithinFifteenMinutes) {
    std::string out;
    ASSERT_EQ(Play(900.0, 1, out), 0) << out;
    EXPECT_NE(out.find("finished 1 level(s)"), std::string::npos) << out;
    EXPECT_NE(out.find("bot: 1 min: level 1"), std::string::npos) << out;
    EXPECT_NE(out.find("bot: chests opened 3,"), std::string::npos) << out;
    auto store = Store();
    EXPECT_EQ(store->GetInt("CurrentLevelNumber"), 2);
    int opened = 0;
    for (int k = 0; k < 9; ++k) opened += store->GetInt("GemRewardOpened" + std::to_string(k), 0);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(store->GetInt("Currency_Keys", -1), 0);
}

// Gems buy a skin within two levels, bought and worn through the wardrobe's own buttons, and the
// wardrobe is who spends them.
TEST_F(AutoplayerRun, BuysAndWearsASkinWithinTwoLevels) {
    std::string out;
    ASSERT_EQ(Play(std::nullopt, 2, out), 0) << out;
    EXPECT_NE(out.find(", skins bought 1,"), std::string::npos) << out;
    auto store = Store();
    EXPECT_EQ(store->GetInt("Unlocked_Skin-Ranger", -1), 1) << "the cheapest";
    EXPECT_EQ(store->GetInt("Equiped_Skin-Ranger", -1), 1);
    EXPECT_GE(store->GetInt("Currency", -1), 0);
}

// Over a played level every moment that vibrates did, at its strength; with vibration switched
// off in the settings, none did.
TEST_F(AutoplayerRun, AllFiveMomentsVibrateOverALevelAndNoneWithVibrationOff) {
    std::string out;
    ASSERT_EQ(Play(std::nullopt, 1, out), 0) << out;
    for (const char* moment : {"land bought light ", "egg hatched medium ", "evolution heavy ", "chest opened medium ",
                               "level complete heavy 1"}) {
        const std::size_t at = out.find(moment);
        ASSERT_NE(at, std::string::npos) << moment << "\n" << out;
        EXPECT_NE(out[at + std::string(moment).size()], '0') << moment;
    }
    Store()->SetInt("HapticsEnabled", 0);
    ASSERT_EQ(Play(std::nullopt, 1, out), 0) << out;
    EXPECT_NE(out.find("bot: vibrations: none, vibration is off"), std::string::npos) << out;
    EXPECT_EQ(Store()->GetInt("HapticsEnabled", -1), 0);
}

TEST_F(AutoplayerRun, ASecondRunGoesOnFromWhereTheFirstStopped) {
    std::string out;
    // A minute: some lands bought, the first level not yet finished.
    ASSERT_EQ(Play(80.0, std::nullopt, out), 0) << out;  // level 1 takes about 95 s
    std::map<std::string, std::string> unlocked;
    int wood = 0, stone = 0;
    {
        auto store = Store();
        for (int i = 0; i < 16; ++i) {
            const std::string key = "Land_" + std::to_string(i) + "_State";
            if (store->GetString(key) == "_Land_Unlocked_State") unlocked[key] = "";
        }
        wood = store->GetInt("Resource-Wood", -1);
        stone = store->GetInt("Resource-Stone", -1);
    }
    ASSERT_GT(unlocked.size(), 3u);  // the starting land, the instant land and some bought ones

    // A second run over the same save: a single headless frame, no autoplayer.
    Options o;
    o.headless = true;
    o.frames = 1;
    o.dataDir = dir.string();
    std::ostringstream text, err;
    ASSERT_EQ(Hatchvale::App::Run(o, text, err), 0) << err.str();
    auto store = Store();
    for (const auto& [key, _] : unlocked) EXPECT_EQ(store->GetString(key), "_Land_Unlocked_State") << key;
    EXPECT_EQ(store->GetInt("Resource-Wood", -1), wood);
    EXPECT_EQ(store->GetInt("Resource-Stone", -1), stone);
    EXPECT_EQ(store->GetInt("CurrentLevelNumber", 1), 1);
}

// A nest three lands from the pay side across the water and nine round it, a store that fills in
// a few seconds, and the next land payable: the store is no detour from there, and the land after
// on the way round is no nearer to it. Judged across the water, the store was near from the pay
// side and far from the land behind it, and the player turned between the two for good.
TEST_F(AutoplayerRun, AStoreNearOnlyAcrossWaterDoesNotHoldUpAPurchase) {
    const fs::path copy = temp / "assets";
    fs::copy(fs::path(HATCHVALE_SOURCE_DIR) / "assets", copy, fs::copy_options::recursive);
    auto replace = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = kit::ReadBytes(file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        kit::WriteBytes(file, text.replace(at, from.size(), to));
    };
    replace(copy / "Dragons" / "Pebble.json", "\"Max\": 16", "\"Max\": 4");
    replace(copy / "Levels" / "Level1.json", "[\"SproutToGrove\"], \"Book\": [\"SproutToGrove\"]",
            "[\"PebbleToBoulder\"], \"Book\": [\"PebbleToBoulder\"]");
    std::ofstream(copy / "Layouts" / "Level1.json", std::ios::trunc) << R"({
  "Rows": ["N~~ALP", "a~~a~~", "a~~a~~", "aISa~~"],
  "Legend": [
    {"Symbol": "S", "Land": "Starting", "Contents": ["Tree", "Tree", "Rock"]},
    {"Symbol": "I", "Land": "Instant", "Contents": ["BookBuilding"]},
    {"Symbol": "a", "Land": "Locked", "Price": {"Kind": "Resource", "Resource": "Wood", "Amount": 8}, "Contents": ["Tree", "Rock"]},
    {"Symbol": "A", "Land": "Locked", "Price": {"Kind": "Resource", "Resource": "Wood", "Amount": 8}, "Contents": ["Tree", "Rock"]},
    {"Symbol": "N", "Land": "Locked", "Price": {"Kind": "Resource", "Resource": "Wood", "Amount": 8}, "Contents": ["Rock", "Pet_PebbleToBoulder"]},
    {"Symbol": "L", "Land": "Locked", "Price": {"Kind": "Resource", "Resource": "Stone", "Amount": 30}, "Contents": ["Rock"]},
    {"Symbol": "P", "Land": "Locked", "Price": {"Kind": "Resource", "Resource": "Stone", "Amount": 40}, "Contents": ["Portal"]},
    {"Symbol": "~", "Land": "None"}
  ]
})";
    assets = copy.string();
    std::string out;
    ASSERT_EQ(Play(900.0, 1, out), 0) << out;  // about 120 s
    EXPECT_NE(out.find("finished 1 level(s)"), std::string::npos) << out;
    EXPECT_NE(out.find("eggs hatched 1,"), std::string::npos) << out;  // the store was there to judge
}

}  // namespace
