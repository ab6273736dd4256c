#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/files/DataFolder.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

// A row a simulated second, from the first frame on, with the level's lands and the balances.
TEST(RunStats, WritesARowOfTheRunsStateEverySecond) {
    kit::TempFolder temp{"hatchvale-stats"};
    const fs::path& dir = temp.Path();
    Options o;
    o.headless = true;
    o.bot = true;
    o.seed = 1;
    o.seconds = 5.0;
    o.dataDir = (dir / "save").string();
    o.stats = (dir / "run.csv").string();
    std::ostringstream out, err;
    ASSERT_EQ(Hatchvale::App::Run(o, out, err), 0) << err.str();
    engine::DataFolder::Set({});

    std::ifstream csv(dir / "run.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u);  // the header, then seconds 0 to 5 (the last frame ends at 5 s)
    EXPECT_EQ(lines[0], "second,level,lands_open,lands,Crystal,Gold,Stone,Wood,gems,keys,pets_hatched,pets_grown");
    EXPECT_EQ(lines[2].rfind("1,1,", 0), 0u) << lines[2];  // second 1 of level 1
    EXPECT_NE(lines[2].find(",13,"), std::string::npos) << lines[2];  // the first level's 13 lands
}

}  // namespace
