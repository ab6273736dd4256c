#include "engine/prefs/PreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesDatabase.h"
#include "tests/kit/Poll.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

using Store = PreferencesStore;

// Each case runs on a fresh store of every kind: in memory, on file, and on file after a commit
// and a reopen, so that what the store promises in memory is also what comes back from disk.
// ReopenedOnCaller commits on the calling thread, as a platform without threads does.
enum class Backend { Memory, File, Reopened, ReopenedOnCaller };

struct SemanticsCase {
    const char* name;
    std::function<void(Store&)> act;
    std::function<void(const Store&)> check;
};

const std::vector<SemanticsCase>& SemanticsCases() {
    static const std::vector<SemanticsCase> cases = {
        {"typed values read back",
         [](Store& s) {
             s.SetInt("i", -42);
             s.SetInt("imax", INT_MAX);
             s.SetInt("imin", INT_MIN);
             s.SetFloat("f", 0.1f);
             s.SetFloat("fmax", std::numeric_limits<float>::max());
             s.SetString("s", "dragon \xC3\xA9gg");
             s.SetString("empty", "");
             s.SetString("nul", std::string_view("a\0b", 3));
         },
         [](const Store& s) {
             EXPECT_EQ(s.GetInt("i"), -42);
             EXPECT_EQ(s.GetInt("imax"), INT_MAX);
             EXPECT_EQ(s.GetInt("imin"), INT_MIN);
             EXPECT_EQ(s.GetFloat("f"), 0.1f);
             EXPECT_EQ(s.GetFloat("fmax"), std::numeric_limits<float>::max());
             EXPECT_EQ(s.GetString("s"), "dragon \xC3\xA9gg");
             EXPECT_TRUE(s.HasKey("empty"));
             EXPECT_EQ(s.GetString("empty", "default"), "");
             EXPECT_EQ(s.GetString("nul"), std::string("a\0b", 3));
         }},
        {"absent keys and other types give the default",
         [](Store& s) {
             s.SetInt("i", 7);
             s.SetFloat("f", 2.5f);
             s.SetString("s", "text");
         },
         [](const Store& s) {
             EXPECT_FALSE(s.HasKey("missing"));
             EXPECT_EQ(s.GetInt("missing", 5), 5);
             EXPECT_EQ(s.GetFloat("i", 1.5f), 1.5f);
             EXPECT_EQ(s.GetString("i", "d"), "d");
             EXPECT_EQ(s.GetInt("f", 3), 3);
             EXPECT_EQ(s.GetInt("s", 4), 4);
             EXPECT_EQ(s.GetFloat("s", 6.f), 6.f);
         }},
        {"a write of another type replaces the value and its type",
         [](Store& s) {
             s.SetString("k", "text");
             s.SetInt("k", 3);
             s.SetFloat("g", 1.f);
             s.SetString("g", "now text");
         },
         [](const Store& s) {
             EXPECT_EQ(s.GetInt("k"), 3);
             EXPECT_EQ(s.GetString("k", "none"), "none");
             EXPECT_EQ(s.GetString("g"), "now text");
             EXPECT_EQ(s.GetFloat("g", -1.f), -1.f);
         }},
        {"a frame of many writes of mixed types",
         [](Store& s) {
             for (int i = 0; i < 40; ++i) {
                 std::string key = "k" + std::to_string(i);
                 if (i % 3 == 0)
                     s.SetInt(key, i);
                 else if (i % 3 == 1)
                     s.SetFloat(key, static_cast<float>(i) + 0.5f);
                 else
                     s.SetString(key, std::string(static_cast<std::size_t>(i), 's'));
             }
         },
         [](const Store& s) {
             for (int i = 0; i < 40; ++i) {
                 std::string key = "k" + std::to_string(i);
                 if (i % 3 == 0)
                     EXPECT_EQ(s.GetInt(key, -1), i) << key;
                 else if (i % 3 == 1)
                     EXPECT_EQ(s.GetFloat(key, -1.f), static_cast<float>(i) + 0.5f) << key;
                 else
                     EXPECT_EQ(s.GetString(key), std::string(static_cast<std::size_t>(i), 's')) << key;
             }
         }},
        {"delete removes one key",
         [](Store& s) {
             s.SetInt("gone", 1);
             s.SetInt("kept", 2);
             s.Commit();
             s.DeleteKey("gone");
             s.DeleteKey("never there");
         },
         [](const Store& s) {
             EXPECT_FALSE(s.HasKey("gone"));
             EXPECT_EQ(s.GetInt("gone", -1), -1);
             EXPECT_EQ(s.GetInt("kept"), 2);
         }},
        {"a key deleted and written again in one frame keeps the new value",
         [](Store& s) {
             s.SetInt("k", 1);
             s.Commit();
             s.DeleteKey("k");
             s.SetString("k", "back");
         },
         [](const Store& s) { EXPECT_EQ(s.GetString("k"), "back"); }},
        {"a key written and deleted in one frame is gone",
         [](Store& s) {
             s.SetInt("k", 1);
             s.DeleteKey("k");
         },
         [](const Store& s) { EXPECT_FALSE(s.HasKey("k")); }},
        {"delete all removes every key",
         [](Store& s) {
             s.SetInt("a", 1);
             s.SetFloat("b", 2.f);
             s.Commit();
             s.SetString("c", "3");
             s.DeleteAll();
         },
         [](const Store& s) {
             EXPECT_FALSE(s.HasKey("a"));
             EXPECT_FALSE(s.HasKey("b"));
             EXPECT_FALSE(s.HasKey("c"));
         }},
        {"writes after delete all in the same frame survive it",
         [](Store& s) {
             s.SetInt("level", 3);
             s.SetInt("gold", 500);
             s.Commit();
             s.DeleteKey("gold");
             s.DeleteAll();
             s.SetInt("level", 4);
             s.SetString("book", "open");
         },
         [](const Store& s) {
             EXPECT_EQ(s.GetInt("level"), 4);
             EXPECT_EQ(s.GetString("book"), "open");
             EXPECT_FALSE(s.HasKey("gold"));
         }},
    };
    return cases;
}

class PreferencesSemantics : public ::testing::TestWithParam<Backend> {};

TEST_P(PreferencesSemantics, EveryCaseHolds) {
    for (const SemanticsCase& c : SemanticsCases()) {
        SCOPED_TRACE(c.name);
        kit::TempFolder folder;
        const auto file = folder / "prefs.db";
        const Store::Writer writer =
            GetParam() == Backend::ReopenedOnCaller ? Store::Writer::Caller : Store::Writer::StorageThread;
        std::unique_ptr<Store> store =
            GetParam() == Backend::Memory ? Store::InMemory() : Store::OpenFile(file, nullptr, writer);
        c.act(*store);
        if (GetParam() == Backend::Reopened || GetParam() == Backend::ReopenedOnCaller) {
            store->Commit();
            store.reset();
            std::string notice;
            store = Store::OpenFile(file, &notice);
            EXPECT_EQ(notice, "");
        }
        c.check(*store);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferencesSemantics,
                         ::testing::Values(Backend::Memory, Backend::File, Backend::Reopened,
                                           Backend::ReopenedOnCaller),
                         [](const ::testing::TestParamInfo<Backend>& backend) {
                             switch (backend.param) {
                                 case Backend::Memory: return "InMemory";
                                 case Backend::File: return "File";
                                 case Backend::Reopened: return "FileReopened";
                                 case Backend::ReopenedOnCaller: return "FileReopenedCommittingOnTheCaller";
                             }
                             return "";
                         });

// Frames go on (each a Commit) until `done` holds, for a few seconds at most: the storage thread
// writes behind the frame thread.
template <class Done>
bool CommitUntil(Store& store, Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        store.Commit();
        std::this_thread::yield();
    }
    return done();
}

bool CommitUntilSaved(Store& store) {
    return CommitUntil(store, [&] { return !store.HasPendingWrites(); });
}

// Whether the storage thread owes no checkpoint: every commit that leaves CHECKPOINT_PAGES or
// more frames in the write-ahead log asks for one, so either the log is shorter than that or a
// checkpoint has copied all of it into the database. Read from SQLite's index of the log (the
// -shm file): the last frame in the log (mxFrame, at byte 16 of its header) and the last one
// copied (nBackfill, at byte 96), both in the machine's byte order.
bool CheckpointsCaughtUp(const std::string& index) {
    std::ifstream in(index, std::ios::binary);
    char header[100];
    if (!in.read(header, sizeof header)) return false;
    std::uint32_t last = 0, copied = 0;
    std::memcpy(&last, header + 16, sizeof last);
    std::memcpy(&copied, header + 96, sizeof copied);
    return last < static_cast<std::uint32_t>(PreferencesDatabase::CHECKPOINT_PAGES) || copied == last;
}

// How many times the write-ahead log has started over: the checkpoint sequence number at byte 12
// of the log's header, big-endian.
std::uint32_t LogRestarts(const std::string& log) {
    std::ifstream in(log, std::ios::binary);
    unsigned char header[16] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    return (std::uint32_t{header[12]} << 24) | (std::uint32_t{header[13]} << 16) | (std::uint32_t{header[14]} << 8) |
           header[15];
}

TEST(PreferencesStoreFile, DestroyingTheStoreCommitsPendingWrites) {
    kit::TempFolder folder;
    const auto file = folder / "nested" / "folders" / "prefs.db";
    {
        std::string notice = "stale";
        auto store = Store::OpenFile(file, &notice);
        EXPECT_EQ(notice, "") << "a new file is no news";
        store->SetInt("k", 9);
        EXPECT_TRUE(store->HasPendingWrites());
    }
    // The last checkpoint folded the log into the file on the way out.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    auto reopened = Store::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("k"), 9);
    EXPECT_FALSE(reopened->HasPendingWrites());
}

// The log only starts over from its beginning once a checkpoint has copied all of it; if the
// storage thread never checkpointed, every commit would lengthen the file for good.
TEST(PreferencesStoreFile, CheckpointsOnTheStorageThreadLetTheLogStartOver) {
    kit::TempFolder folder;
    const auto file = folder / "prefs.db";
    const auto log = file.string() + "-wal";
    auto store = Store::OpenFile(file);
    const std::string bulk(3000, 'x');  // most of a page per commit, so the log grows fast
    int frame = 0;
    auto burst = [&] {
        for (int i = 0; i < 2 * PreferencesDatabase::CHECKPOINT_PAGES; ++i, ++frame) {
            store->SetInt("frame", frame);
            store->SetString("bulk", bulk + std::to_string(frame));
            // One commit per frame, as when the storage thread keeps up.
            ASSERT_TRUE(CommitUntilSaved(*store));
        }
    };
    burst();
    ASSERT_TRUE(CommitUntilSaved(*store));
    // Let the storage thread catch up, as it does between frames in play.
    ASSERT_TRUE(kit::PollUntil([&] {
        return store->CheckpointCount() > 0 && CheckpointsCaughtUp(file.string() + "-shm");
    })) << store->CheckpointCount()
        << " checkpoints";
    const auto restartsBefore = LogRestarts(log);
    burst();
    ASSERT_TRUE(CommitUntilSaved(*store));
    // Once a checkpoint has copied the whole log, a later write starts the log over from its
    // beginning instead of growing it; SQLite counts each start in the log's header. On a busy
    // machine the storage thread can still be checkpointing when a write begins (SQLite then
    // appends and tries again at the next write), so writes go on, one a frame, until the log
    // starts over; without checkpoints it never would.
    ASSERT_TRUE(kit::PollUntil([&] {
        if (LogRestarts(log) > restartsBefore) return true;
        store->SetInt("frame", frame++);
        return CommitUntilSaved(*store) && LogRestarts(log) > restartsBefore;
    })) << LogRestarts(log)
        << " restarts";
    EXPECT_EQ(store->GetInt("frame"), frame - 1);
}

// A commit that the disk refuses (here: another process holds the write lock) keeps its batch,
// says so once, and lands at the next commit that can write.
TEST(PreferencesStoreFile, RefusedCommitKeepsTheBatchAndRetries) {
    kit::TempFolder folder;
    const auto file = folder / "prefs.db";
    auto store = Store::OpenFile(file);
    store->SetInt("saved", 1);
    ASSERT_TRUE(CommitUntilSaved(*store));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    std::vector<std::string> errors;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view message, const SceneObject*) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    store->SetInt("saved", 2);
    store->Commit();
    store->SetInt("also", 3);
    ASSERT_TRUE(CommitUntil(*store, [&] { return !errors.empty(); }));
    for (int frame = 0; frame < 20; ++frame) store->Commit();
    EXPECT_TRUE(store->HasPendingWrites());
    ASSERT_EQ(errors.size(), 1u) << "one line per failing streak, not one per frame";
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(CommitUntilSaved(*store));
    Log::SetSink(previous);

    store.reset();
    auto reopened = Store::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("saved"), 2);
    EXPECT_EQ(reopened->GetInt("also"), 3);
}

TEST(PreferencesStoreMain, ForgetsAStoreThatIsDestroyed) {
    auto store = Store::InMemory();
    Store::SetMain(store.get());
    EXPECT_EQ(Store::Main(), store.get());
    store.reset();
    EXPECT_EQ(Store::Main(), nullptr);
}

}  // namespace
}  // namespace engine
