#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "app/Game.h"
#include "app/Replay.h"
#include "engine/files/DataFolder.h"
#include "engine/render/Screen.h"
#include "tests/kit/FileBytes.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

struct ReplayRun : ::testing::Test {
    kit::TempFolder temp{"hatchvale-replay"};
    fs::path dir = temp.Path();
    void TearDown() override { engine::DataFolder::Set({}); }
    int Play(Options o, const std::string& save, std::string& out) {
        o.headless = true;
        o.dataDir = (dir / save).string();
        std::ostringstream text, err;
        const int rc = Hatchvale::App::Run(o, text, err);
        out = text.str() + err.str();
        return rc;
    }
    // Every row of a save, in key order.
    static std::string Dump(const fs::path& file) {
        sqlite3* db = nullptr;
        std::string rows;
        if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* query = nullptr;
            sqlite3_prepare_v2(db,
                               "SELECT key, type, quote(ivalue), quote(fvalue), quote(svalue) FROM prefs ORDER BY key",
                               -1, &query, nullptr);
            while (query && sqlite3_step(query) == SQLITE_ROW) {
                for (int c = 0; c < 5; ++c) {
                    const unsigned char* text = sqlite3_column_text(query, c);
                    rows += text ? reinterpret_cast<const char*>(text) : "";
                    rows += c == 4 ? '\n' : '|';
                }
            }
            sqlite3_finalize(query);
        }
        sqlite3_close(db);
        return rows;
    }
    // The autoplayer from seed 9 for that long, its input recorded there.
    static Options Recorded(const fs::path& recording, double seconds) {
        Options o;
        o.bot = true;
        o.seed = 9;
        o.seconds = seconds;
        o.record = recording.string();
        return o;
    }
    // The recording played again on the fresh save "second".
    int PlayBack(const fs::path& recording, std::string& out) {
        Options o;
        o.replay = recording.string();
        return Play(o, "second", out);
    }
    // Every row of the recorded run's save ("first") and of its replay's ("second").
    std::pair<std::string, std::string> Saves() const {
        return {Dump(dir / "first" / STORE_FILE), Dump(dir / "second" / STORE_FILE)};
    }
};

// The autoplayer's run, played again from its recording on a fresh save, ends in the same save:
// the seed, the time steps and every touch are all the run depends on.
TEST_F(ReplayRun, ARecordedRunPlayedAgainEndsInTheSameSave) {
    const fs::path recording = dir / "run.replay";
    std::string out;
    ASSERT_EQ(Play(Recorded(recording, 40.0), "first", out), 0) << out;
    EXPECT_NE(out.find("recorded 2400 frames of input"), std::string::npos) << out;

    ASSERT_EQ(PlayBack(recording, out), 0) << out;
    EXPECT_NE(out.find("ran 2400 frames"), std::string::npos) << out;
    const auto [first, second] = Saves();
    EXPECT_NE(first.find("Land_"), std::string::npos);  // the run bought something
    EXPECT_EQ(first, second);
}

// Touches mean something only on the screen they were made on: a run played on a tall phone's
// screen with its notch, replayed where the screen is another, is laid out for the phone's again.
TEST_F(ReplayRun, TheScreenIsRecordedAndPlayedBack) {
    const fs::path recording = dir / "phone.replay";
    std::string out;
    engine::Screen::Size(1170, 2532);
    engine::Screen::Insets({141, 0, 102, 0});
    const int played = Play(Recorded(recording, 40.0), "first", out);
    engine::Screen::Size(540, 960);
    engine::Screen::Insets({});
    ASSERT_EQ(played, 0) << out;
    EXPECT_NE(kit::ReadBytes(recording).find("s 0 1170 2532 141 0 102 0\n"), std::string::npos);

    const int replayed = PlayBack(recording, out);
    const int width = engine::Screen::Width();
    engine::Screen::Size(540, 960);
    engine::Screen::Insets({});
    ASSERT_EQ(replayed, 0) << out;
    EXPECT_EQ(width, 1170);
    const auto [first, second] = Saves();
    EXPECT_NE(first.find("Land_"), std::string::npos);
    EXPECT_EQ(first, second);
}

// The wall clock is part of the input: a run that crosses midnight takes the next day's key at
// midnight, and its replay, on a clock of its own, still takes it at the same frame.
TEST_F(ReplayRun, TheWallClockIsRecordedAndPlayedBack) {
    const fs::path recording = dir / "midnight.replay";
    Options record = Recorded(recording, 30.0);
    record.wallClock = 1798847990;  // 2027-01-01 23:59:50 UTC
    std::string out;
    ASSERT_EQ(Play(record, "first", out), 0) << out;
    EXPECT_NE(kit::ReadBytes(recording).find("w 0 1798847990 0\n"), std::string::npos);

    ASSERT_EQ(PlayBack(recording, out), 0) << out;
    const auto [first, second] = Saves();
    EXPECT_NE(first.find("DailyKey_LastDay|1|20820|"), std::string::npos) << first;  // the second day's key
    EXPECT_EQ(first, second);
}

TEST_F(ReplayRun, ABadRecordingIsNamedWithItsLineAndNothingRuns) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c :
         {Case{"", "line 0: the file is empty"}, Case{"a saved game\n", "line 1: not a Hatchvale replay"},
          Case{"hatchvale replay 1\ndt 0 0.016\n", "no seed record"},
          Case{"hatchvale replay 1\nseed x\n", "line 2: the seed is not a number"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ne 5 0 0 1 1\ne 4 0 0 1 1\n", "line 5: an event out of order"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ne 5 42 0 1 1\n",
               "line 4: an event out of order or of no known type"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 5\n", "line 3: a time step needs"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\nend 10\ne 1 0 0 1 1\n", "line 5: something follows the end"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016 7\n", "line 3: more fields"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\nw 0 5 90000\n", "line 4: a wall clock needs"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ns 0 0 960 0 0 0 0\n",
               "line 4: a screen needs a frame in order, a size"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ns 0 540 960 0 -1 0 0\n", "line 4: a screen needs"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ns 0 540 960 0 0 0\n", "line 4: a screen needs"},
          Case{"hatchvale replay 1\nseed 1\n", "no time step for the first frame"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ne 9223372036854775807 0 0 1 1\n",
               "line 4: frame 9223372036854775807 is beyond the longest run a recording can hold (60000000 frames)"},
          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\nend 9223372036854775807\n",
               "line 4: frame 9223372036854775807 is beyond"},
          Case{"hatchvale replay 1\nseed 1\ndt 60000001 0.016\n", "line 3: frame 60000001 is beyond"},
          Case{"hatchvale replay 1\nseed 1\n\x1b[2Jwipe\n", "line 3: unknown record \"\\x1b[2Jwipe\""}}) {
        const fs::path file = dir / "bad.replay";
        kit::WriteBytes(file, c.text);
        ReplayPlayer player;
        const std::string error = player.Load(file);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    }
    Options replay;
    replay.replay = (dir / "bad.replay").string();
    std::string out;
    EXPECT_EQ(Play(replay, "save", out), 1);
    EXPECT_FALSE(fs::exists(dir / "save" / STORE_FILE)) << out;
}

// What stands at the path is looked at before it is read: a FIFO would hang the start, a device
// never ends, a huge file would fill the memory, and a message quotes only a little of the file.
TEST_F(ReplayRun, OnlyARegularFileOfARecordingsSizeIsRead) {
    const fs::path fifo = dir / "fifo.replay";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.replay");
    fs::create_directory(dir / "folder.replay");
    { std::ofstream(dir / "huge.replay") << "hatchvale replay 1\n"; }
    fs::resize_file(dir / "huge.replay", 2ull << 30);  // sparse: no room taken
    {
        std::ofstream nul(dir / "nul.replay", std::ios::binary);
        nul << "hatchvale replay 1\n" << std::string(1 << 20, '\0');
    }
    {
        std::ofstream other(dir / "other.replay", std::ios::binary);
        other << std::string(1 << 20, 'x');
    }
    struct Case {
        const char* name;
        std::string says;
    };
    const Case cases[] = {
        {"fifo.replay", "it is a FIFO (named pipe), not a file"},
        {"zero.replay", "it is a device, not a file"},
        {"folder.replay", "it is a folder, not a file"},
        {"huge.replay", "is 2048 MB; a recording is at most 128 MB"},
        {"nul.replay", "line 2: longer than any record (\\x00\\x00"},
        {"other.replay", "line 1: not a Hatchvale replay"},
    };
    for (const Case& c : cases) {
        ReplayPlayer player;
        const std::string error = player.Load(dir / c.name);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << " gave: " << error;
        EXPECT_LT(error.size(), 300u) << c.name;
    }
}

}  // namespace
