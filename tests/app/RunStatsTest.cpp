#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Playthrough.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetLibrary.h"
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
    EXPECT_EQ(lines[2].rfind("1,1,", 0), 0u) << lines[2];             // second 1 of level 1
    EXPECT_NE(lines[2].find(",13,"), std::string::npos) << lines[2];  // the first level's 13 lands
}

// A disk that fills during the run (a file size limit stands in for it): the run's end says which
// output is cut short, rather than taking it for written.
TEST(RunStats, AnOutputCutShortIsReportedAtTheEnd) {
    kit::TempFolder temp{"hatchvale-stats-full"};
    Hatchvale::Content::ContentLibrary content;
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    engine::AssetLibrary::SetMain(&content.Assets());
    Options o;
    o.headless = true;
    o.bot = true;
    std::ostringstream out;
    std::string failed;
    {
        Playthrough run(engine::PreferencesStore::InMemory(), content, o, 1, out);
        ASSERT_EQ(run.Stats(temp / "run.csv"), "");
        ASSERT_EQ(run.Record(temp / "run.replay"), "");
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 2048;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        run.RunHeadless(60 * 120);
        failed = run.Finish("headless");
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    }
    engine::AssetLibrary::SetMain(nullptr);
    EXPECT_NE(failed.find("hatchvale: the statistics could not be written in full: " + (temp / "run.csv").string()),
              std::string::npos)
        << failed;
    EXPECT_NE(failed.find("hatchvale: the replay could not be written in full: " + (temp / "run.replay").string()),
              std::string::npos)
        << failed;
    EXPECT_EQ(out.str().find("could not be written"), std::string::npos) << out.str();
}

}  // namespace
