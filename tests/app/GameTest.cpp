#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "engine/files/DataFolder.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

struct GameRun : ::testing::Test {
    kit::TempFolder temp{"hatchvale-game-test"};
    fs::path dir = temp.Path();
    std::ostringstream out, err;
    void SetUp() override { fs::create_directories(dir / "data"); }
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
    EXPECT_NE(out.str().find("ran 120 frames headless (2.00 s of game time), seed 1"), std::string::npos) << out.str();
    EXPECT_TRUE(fs::exists(dir / "data" / STORE_FILE));
    EXPECT_EQ(err.str(), "");
}

TEST_F(GameRun, UnreadableSaveIsMovedAsideAndPlayGoesOn) {
    std::ofstream(dir / "data" / STORE_FILE) << "this is not a database, just some bytes that are long enough to look like one";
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

}  // namespace
