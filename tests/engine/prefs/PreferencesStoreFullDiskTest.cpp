// A disk with little room left, through a VFS that refuses to grow files past what is free: a
// store that fits keeps saving, a failed commit is kept and retried until it lands, and the player
// hears once that the disk is full and once that saving works again.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/TempFolder.h"
#include "tests/engine/prefs/LimitedDiskVfs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Logged {
    LogLevel level;
    std::string message;
};

class CapturedLog {
public:
    CapturedLog() {
        _previous = Log::SetSink([this](LogLevel level, std::string_view message, const SceneObject*) {
            lines.push_back({level, std::string(message)});
        });
    }
    ~CapturedLog() { Log::SetSink(_previous); }
    std::vector<Logged> lines;

private:
    Log::Sink _previous;
};

std::string Key(int i) { return "Land_" + std::to_string(i) + "_Level"; }

// A played-in store: a few hundred keys, all in the file and none in the log.
void FillStore(const fs::path& file, int keys) {
    auto store = PreferencesStore::OpenFile(file);
    for (int i = 0; i < keys; ++i) store->SetInt(Key(i), -1);
}

// Commits until the pending writes land, for at most a few seconds of the storage thread's work.
bool CommitUntilSaved(PreferencesStore& store) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.HasPendingWrites() && std::chrono::steady_clock::now() < until) {
        store.Commit();
        std::this_thread::yield();
    }
    return !store.HasPendingWrites();
}

TEST(PreferencesStoreFullDisk, SavesEveryFrameWithAQuarterMegabyteFree) {
    kit::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    constexpr int KEYS = 300;
    constexpr int FRAMES = 3000;
    FillStore(file, KEYS);
    CapturedLog log;
    {
        testing::LimitedDiskVfs disk(256 * 1024);
        auto store = PreferencesStore::OpenFile(file);
        for (int frame = 0; frame < FRAMES; ++frame) {
            for (int k = 0; k < 30; ++k) store->SetInt(Key((frame * 7 + k * 11) % KEYS), frame);
            store->Commit();
        }
        ASSERT_TRUE(CommitUntilSaved(*store));
    }
    for (const Logged& line : log.lines) ADD_FAILURE() << line.message;

    auto store = PreferencesStore::OpenFile(file);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(store->GetInt(Key(((FRAMES - 1) * 7 + k * 11) % KEYS)), FRAMES - 1);
}

// The log had the room all along: once a checkpoint lets it start over, the kept batch lands,
// and a disk that was never really full is not reported as full.
TEST(PreferencesStoreFullDisk, ACommitRefusedForRoomIsKeptAndLandsAfterACheckpoint) {
    // Both writers: the storage thread's, and the caller's (a platform without threads).
    for (PreferencesStore::Writer writer :
         {PreferencesStore::Writer::StorageThread, PreferencesStore::Writer::Caller}) {
        SCOPED_TRACE(writer == PreferencesStore::Writer::Caller ? "committing on the caller" : "on the storage thread");
        kit::TempFolder folder;
        const fs::path file = folder / "prefs.db";
        FillStore(file, 100);
        CapturedLog log;
        {
            testing::LimitedDiskVfs disk(1 << 30);
            auto store = PreferencesStore::OpenFile(file, nullptr, writer);
            // A few frames in the log, too few to ask for a checkpoint of their own.
            for (int frame = 0; frame < 5; ++frame) {
                store->SetInt(Key(0), frame);
                ASSERT_TRUE(CommitUntilSaved(*store));
            }

            disk.SetFree(0);
            store->SetInt(Key(0), 100);
            store->Commit();
            // Play goes on meanwhile; what it writes joins the kept batch.
            store->SetInt(Key(1), 101);
            store->DeleteKey(Key(2));
            EXPECT_TRUE(CommitUntilSaved(*store));
        }
        for (const Logged& line : log.lines) ADD_FAILURE() << line.message;

        auto store = PreferencesStore::OpenFile(file);
        EXPECT_EQ(store->GetInt(Key(0)), 100);
        EXPECT_EQ(store->GetInt(Key(1)), 101);
        EXPECT_FALSE(store->HasKey(Key(2)));
        EXPECT_EQ(store->GetInt(Key(3)), -1);
    }
}

TEST(PreferencesStoreFullDisk, AFullDiskIsSaidOnceAndSoIsItsEnd) {
    int last[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    kit::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    FillStore(file, 100);
    CapturedLog log;
    {
        // The log was emptied when the store last closed: it has no room at all.
        testing::LimitedDiskVfs disk(0);
        auto store = PreferencesStore::OpenFile(file);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int frame = 0;
        while (log.lines.empty() && std::chrono::steady_clock::now() < until) {
            store->SetInt(Key(frame % 10), frame);
            last[frame % 10] = frame;
            store->Commit();
            ++frame;
            std::this_thread::yield();
        }
        for (int more = 0; more < 200; ++more, ++frame) {
            store->SetInt(Key(frame % 10), frame);
            last[frame % 10] = frame;
            store->Commit();
        }
        EXPECT_TRUE(store->HasPendingWrites());
        disk.SetFree(1 << 30);
        store->SetInt(Key(50), 5000);
        EXPECT_TRUE(CommitUntilSaved(*store));
    }
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    EXPECT_NE(log.lines[0].message.find("the disk is full"), std::string::npos) << log.lines[0].message;
    EXPECT_NE(log.lines[0].message.find(file.string()), std::string::npos) << log.lines[0].message;
    EXPECT_NE(log.lines[1].message.find("again"), std::string::npos) << log.lines[1].message;

    auto store = PreferencesStore::OpenFile(file);
    EXPECT_EQ(store->GetInt(Key(50)), 5000);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(store->GetInt(Key(k)), last[k]);
}

}  // namespace
}  // namespace engine
