// The autoplayer plays with the coach marks on, through the same touches a player gives: over its
// first levels each mark shows exactly once, and once the game is started again on the same save
// none shows again, neither on the level it left off at nor on the next (past the level's wipe).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/Playthrough.h"
#include "content/CoachMarkRecipes.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "game/ui/UI_CoachMarks.h"
#include "tests/kit/TempFolder.h"

namespace {

using namespace Hatchvale;

struct CoachMarksRun : ::testing::Test {
    kit::TempFolder temp{"hatchvale-coach-marks"};
    Content::ContentLibrary content;
    std::map<std::string, int> shown;
    std::string captionOfKey, captionOfEgg;

    void SetUp() override {
        content.Load(HATCHVALE_SOURCE_DIR "/assets");
        engine::AssetLibrary::SetMain(&content.Assets());
    }
    void TearDown() override { engine::AssetLibrary::SetMain(nullptr); }

    // Plays `levels` more levels on the save in the temporary folder; false if they were not finished.
    bool Play(int levels) {
        App::Options options;
        options.headless = true;
        options.bot = true;
        options.levels = levels;
        std::ostringstream out;
        engine::Random::SeedMain(1);
        bool finished = false;
        {
            App::Playthrough run(engine::PreferencesStore::OpenFile(temp / App::STORE_FILE), content, options, 1, out);
            auto* marks = run.GetEngine().GetScene().FindFirstActive<UI_CoachMarks>();
            if (!marks) return false;
            captionOfKey = marks->Caption("Key");
            captionOfEgg = marks->Caption("Egg");
            marks->OnShown.Subscribe([this](const std::string& name) { ++shown[name]; });
            const auto most = static_cast<long long>(levels * App::BOT_SECONDS / App::HEADLESS_FRAME_TIME);
            while (run.Frames() < most)
                if (!run.Step(App::HEADLESS_FRAME_TIME)) {
                    finished = true;
                    break;
                }
        }
        return finished;
    }
};

TEST_F(CoachMarksRun, EachMarkShowsOnceAndNeverAgainAfterARestart) {
    // The third level brings the first exchanger.
    ASSERT_TRUE(Play(3));
    EXPECT_EQ(captionOfKey, "Keys open chests");
    EXPECT_EQ(captionOfEgg, "Buy an egg: it hatches into a dragon that gathers for you");
    for (const char* name : Content::COACH_MARKS) EXPECT_EQ(shown[name], 1) << name;
    EXPECT_EQ(shown.size(), std::size(Content::COACH_MARKS));
    {
        auto store = engine::PreferencesStore::OpenFile(temp / App::STORE_FILE);
        for (const char* name : Content::COACH_MARKS)
            EXPECT_EQ(store->GetInt(std::string(UI_CoachMarks::PREFIX) + name), 1) << name;
    }

    shown.clear();
    ASSERT_TRUE(Play(2));  // level 4 has eggs, nests, keys, chests, an exchanger and an upgrades building again
    for (const auto& [name, times] : shown) ADD_FAILURE() << name << " showed again, " << times << " time(s)";
}

// Long captions are split at the space nearest their middle; short ones stay on one line.
TEST(CoachMarkCaption, TakesTwoLinesOnlyWhenLong) {
    EXPECT_EQ(UI_CoachMarks::TwoLines("Keys open chests"), "Keys open chests");
    EXPECT_EQ(UI_CoachMarks::TwoLines("Buy an egg: it hatches into a dragon that gathers for you"),
              "Buy an egg: it hatches into\na dragon that gathers for you");
}

}  // namespace
