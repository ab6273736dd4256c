/*
 * Plays the whole game in-process through App::Run and judges each run by its return code, its two
 * output streams and the files it leaves in a temporary data folder. The fixture supplies the
 * folder, the streams and a short headless set of options, which the tests then bend: a second
 * save, a spoiled save, broken assets. Saves are prepared or read back through PreferencesStore,
 * outside the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "engine/files/DataFolder.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/audio/Haptics.h"
#include "tests/kit/FileBytes.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

// GoogleTest builds a new fixture for each test, so the folder and both streams start empty.
// Within one test the streams gather the text of every run that is handed them.
struct GameRun : ::testing::Test {
    kit::TempFolder temp{"hatchvale-game-test"};
    // Initialised from temp, so temp has to stay declared above it.
    fs::path dir = temp.Path();
    std::ostringstream out, err;
    void SetUp() override { fs::create_directories(dir / "data"); }
    // The data folder is a static setting that outlives the fixture, so it is emptied here before
    // the next test in the process.
    void TearDown() override { engine::DataFolder::Set({}); }
    Options Headless(long long frames) {
        Options o;
        o.headless = true;
        o.frames = frames;
        o.seed = 1;
        o.dataDir = (dir / "data").string();
        return o;
    }
};

TEST_F(GameRun, HeadlessRunPrintsOneSummaryLineAndKeepsTheSave) {
    EXPECT_EQ(Hatchvale::App::Run(Headless(120), out, err), 0) << err.str();
    // 120 frames make 2.00 s, so a headless frame counts as 1/60 s.
    EXPECT_NE(out.str().find("ran 120 frames headless (2.00 s of game time), seed 1"), std::string::npos) << out.str();
    EXPECT_TRUE(fs::exists(dir / "data" / STORE_FILE));
    EXPECT_EQ(err.str(), "");
}

// Two runs in one process on two saves: the second must not take the first save's vibration
// setting and write it into its own save at the level's wipe.
TEST_F(GameRun, ASecondRunKeepsItsOwnSavesSettings) {
    engine::PreferencesStore::OpenFile(dir / "data" / STORE_FILE)->SetInt(Hatchvale::Haptics::KEY, 0);
    ASSERT_EQ(Hatchvale::App::Run(Headless(10), out, err), 0) << err.str();
    Options other = Headless(0);
    // With no frame count, the bot's run is bounded by its one level.
    other.frames.reset();
    other.bot = true;
    other.levels = 1;  // through the end-of-level wipe, after which the settings write themselves back
    fs::create_directories(dir / "other");
    other.dataDir = (dir / "other").string();
    ASSERT_EQ(Hatchvale::App::Run(other, out, err), 0) << err.str();
    // Asserted first because a level that never finished would not reach the wipe, and the last
    // check would then pass without proving anything.
    ASSERT_NE(out.str().find("bot: level 1 finished"), std::string::npos) << out.str();
    // The first save holds 0 and the fallback here is 1, so a leaked setting reads 0, while a key
    // that was never written passes.
    EXPECT_EQ(engine::PreferencesStore::OpenFile(dir / "other" / STORE_FILE)->GetInt(Hatchvale::Haptics::KEY, 1), 1);
}

TEST_F(GameRun, UnreadableSaveIsMovedAsideAndPlayGoesOn) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the run starts.
    std::ofstream(dir / "data" / STORE_FILE)
        << "this is not a database, just some bytes that are long enough to look like one";
    EXPECT_EQ(Hatchvale::App::Run(Headless(10), out, err), 0);
    EXPECT_NE(err.str().find(STORE_FILE), std::string::npos) << err.str();
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir / "data"))
        aside += e.path().filename().string().find(".corrupt") != std::string::npos;
    EXPECT_GE(aside, 1);
}

TEST_F(GameRun, MalformedAssetNamesTheFileAndFails) {
    fs::create_directories(dir / "assets" / "Clocks");
    std::ofstream(dir / "assets" / "Clocks" / "Broken.json") << "{ \"Type\": ";
    Options o = Headless(10);
    o.assetsDir = (dir / "assets").string();
    EXPECT_EQ(Hatchvale::App::Run(o, out, err), 1);
    EXPECT_NE(err.str().find("Broken.json"), std::string::npos) << err.str();
    o.assetsDir = (dir / "nowhere").string();
    EXPECT_EQ(Hatchvale::App::Run(o, out, err), 1);
    EXPECT_NE(err.str().find("does not exist"), std::string::npos) << err.str();
}

// A layout whose level can never end used to fail the content check and still be played.
TEST_F(GameRun, PlayRefusesWhatTheContentCheckRefusesWithTheSameLine) {
    fs::copy(fs::path(HATCHVALE_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    const fs::path layout = dir / "assets" / "Layouts" / "Level2.json";
    std::string text = kit::ReadBytes(layout);
    // The quotes are part of the match: six letters and two quotes make the 8 characters replaced
    // below.
    const std::size_t portal = text.find("\"Portal\"");
    ASSERT_NE(portal, std::string::npos);
    text.replace(portal, 8, "\"Tree\"");
    kit::WriteBytes(layout, text);

    Options check;
    check.checkContent = true;
    check.assetsDir = (dir / "assets").string();
    // Separate streams keep the check's text out of the play run's, so the two can be compared
    // whole.
    std::ostringstream checkOut, checkErr;
    EXPECT_EQ(Hatchvale::App::Run(check, checkOut, checkErr), 1);
    EXPECT_NE(checkErr.str().find("Level2.json: field \"Legend\": no land holds a \"Portal\""), std::string::npos)
        << checkErr.str();

    Options play = Headless(10);
    play.assetsDir = check.assetsDir;
    EXPECT_EQ(Hatchvale::App::Run(play, out, err), 1);
    EXPECT_EQ(err.str(), checkErr.str());
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(fs::exists(dir / "data" / STORE_FILE));  // refused before the save was touched
}

}  // namespace
