/*
 * Records a run's input, plays it back into a second save and compares the two databases row by
 * row, then feeds the player malformed recordings. Play keeps each save in its own folder, so a
 * replay starts with nothing but the recording. Comparing text dumps leaves out how the database
 * files are laid out on disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "app/Replay.h"
#include "engine/files/DataFolder.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

struct ReplayRun : ::testing::Test {
    kit::TempFolder temp{"hatchvale-replay"};
    fs::path dir = temp.Path();
    void TearDown() override { engine::DataFolder::Set({}); }
    // o is a copy, so forcing headless and the folder leaves the caller's options alone. Both
    // streams are joined in out, so a failed check can print the errors as well.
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
            // quote() keeps a null apart from an empty string: one reads NULL, the other ''. If
            // the statement can't be prepared, query stays null and the dump is empty.
            sqlite3_prepare_v2(db, "SELECT key, type, quote(ivalue), quote(fvalue), quote(svalue) FROM prefs ORDER BY key", -1, &query,
                               nullptr);
            while (query && sqlite3_step(query) == SQLITE_ROW) {
                for (int c = 0; c < 5; ++c) {
                    const unsigned char* text = sqlite3_column_text(query, c);
                    rows += text ? reinterpret_cast<const char*>(text) : "";
                    rows += c == 4 ? '\n' : '|';
                }
            }
            // Finalized before the close, since sqlite3_close refuses while a statement is open;
            // both calls accept null.
            sqlite3_finalize(query);
        }
        sqlite3_close(db);
        return rows;
    }
    void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
};

// The autoplayer's run, played again from its recording on a fresh save, ends in the same save:
// the seed, the time steps and every touch are all the run depends on.
TEST_F(ReplayRun, ARecordedRunPlayedAgainEndsInTheSameSave) {
    const fs::path recording = dir / "run.replay";
    Options record;
    record.bot = true;
    record.seed = 9;
    // At 60 frames a second, 40 s make the 2400 frames expected below.
    record.seconds = 40.0;
    record.record = recording.string();
    std::string out;
    ASSERT_EQ(Play(record, "first", out), 0) << out;
    EXPECT_NE(out.find("recorded 2400 frames of input"), std::string::npos) << out;

    // Neither seed nor length is given: both must come from the recording.
    Options replay;
    replay.replay = recording.string();
    ASSERT_EQ(Play(replay, "second", out), 0) << out;
    EXPECT_NE(out.find("ran 2400 frames"), std::string::npos) << out;
    // An unreadable save dumps as empty, and two empty dumps would match; the search for a land
    // rules that out.
    const std::string first = Dump(dir / "first" / STORE_FILE), second = Dump(dir / "second" / STORE_FILE);
    EXPECT_NE(first.find("Land_"), std::string::npos);  // the run bought something
    EXPECT_EQ(first, second);
}

TEST_F(ReplayRun, ABadRecordingIsNamedWithItsLineAndNothingRuns) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c : {Case{"", "line 0: the file is empty"},
                          Case{"a saved game\n", "line 1: not a Hatchvale replay"},
                          Case{"hatchvale replay 1\ndt 0 0.016\n", "no seed record"},
                          Case{"hatchvale replay 1\nseed x\n", "line 2: the seed is not a number"},
                          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ne 5 0 0 1 1\ne 4 0 0 1 1\n", "line 5: an event out of order"},
                          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\ne 5 42 0 1 1\n", "line 4: an event out of order or of no known type"},
                          Case{"hatchvale replay 1\nseed 1\ndt 0 5\n", "line 3: a time step needs"},
                          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016\nend 10\ne 1 0 0 1 1\n", "line 5: something follows the end"},
                          Case{"hatchvale replay 1\nseed 1\ndt 0 0.016 7\n", "line 3: more fields"},
                          Case{"hatchvale replay 1\nseed 1\n", "no time step for the first frame"}}) {
        const fs::path file = dir / "bad.replay";
        Write(file, c.text);
        ReplayPlayer player;
        const std::string error = player.Load(file);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    }
    // bad.replay still holds the loop's last case, a recording with a seed but no time step.
    Options replay;
    replay.replay = (dir / "bad.replay").string();
    std::string out;
    EXPECT_EQ(Play(replay, "save", out), 1);
    EXPECT_FALSE(fs::exists(dir / "save" / STORE_FILE)) << out;
}

}  // namespace
