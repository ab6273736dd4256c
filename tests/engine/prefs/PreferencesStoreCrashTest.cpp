// The game process killed without warning: a child process writes to a file store and is
// killed with SIGKILL; what the parent then reads from the file is what the store promises.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/ChildProcess.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::Report;

// Every frame writes the counter three ways in one batch; a torn commit would leave them apart.
std::string CounterText(int n) {
    return "frame " + std::to_string(n) + " " + std::string(static_cast<std::size_t>(n % 500), '.');
}

// Runs in the child; never returns to the test framework.
[[noreturn]] void CountFrames(const fs::path& file, int reportFd) {
    try {
        auto store = PreferencesStore::OpenFile(file);
        for (int n = 1; n < 50'000'000; ++n) {
            store->SetInt("counter", n);
            store->SetFloat("counterFloat", static_cast<float>(n));
            store->SetString("counterText", CounterText(n));
            store->Commit();
            // The storage thread writes behind the frames: report what is known to be on disk.
            Report(reportFd, static_cast<int>(store->CommitsSaved()));
        }
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

[[noreturn]] void WriteWithoutCommit(const fs::path& file, int reportFd) {
    try {
        auto store = PreferencesStore::OpenFile(file);
        store->SetInt("committed", 1);
        store->Commit();
        while (store->HasPendingWrites()) store->Commit();
        store->SetInt("committed", 2);
        store->SetInt("uncommitted", 3);
        Report(reportFd, 1);
        for (;;) pause();
    } catch (...) {
        _exit(2);
    }
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string result = "no answer";
    if (sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// The moments of the kills come from a seed, printed at the start and named by every failure;
// HATCHVALE_CRASH_SEED=<seed> draws the same delays again. How far the child gets in a delay
// still depends on the machine.
constexpr const char* SEED_VARIABLE = "HATCHVALE_CRASH_SEED";

std::uint32_t KillSeed() {
    const char* given = std::getenv(SEED_VARIABLE);
    if (!given || !*given) return std::random_device{}();
    char* end = nullptr;
    errno = 0;
    const unsigned long seed = std::strtoul(given, &end, 10);
    if (errno != 0 || *end != '\0' || *given == '-' || seed > UINT32_MAX)
        throw std::invalid_argument(std::string(SEED_VARIABLE) + "=\"" + given +
                                    "\" is not a seed (a whole number below 2^32)");
    return static_cast<std::uint32_t>(seed);
}

TEST(PreferencesStoreCrash, KilledMidFrameKeepsTheLastCommitIntact) {
    kit::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    std::uint32_t seed = 0;
    ASSERT_NO_THROW(seed = KillSeed());
    std::printf("kill delays from seed %u (%s=%u replays them)\n", seed, SEED_VARIABLE, seed);
    std::fflush(stdout);
    SCOPED_TRACE(std::string("seed ") + std::to_string(seed) + " (" + SEED_VARIABLE + "=" + std::to_string(seed) + ")");
    std::mt19937 random(seed);
    for (int round = 0; round < 3; ++round) {
        const int delayMs = std::uniform_int_distribution<int>(30, 400)(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delayMs) + " ms");

        int lastReported;
        {
            Child child([&](int fd) { CountFrames(file, fd); });
            int first = 0;
            while (first == 0) first = child.Next();
            ASSERT_GT(first, 0) << "the child never committed a frame";
            // Not a wait for anything: the child runs on until the moment drawn for its kill.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            lastReported = child.Kill();
        }
        ASSERT_GT(lastReported, 0);

        EXPECT_EQ(IntegrityCheck(file), "ok");
        std::string notice;
        auto store = PreferencesStore::OpenFile(file, &notice);
        EXPECT_EQ(notice, "");
        const int counter = store->GetInt("counter");
        // The child may have saved more frames than it lived to report, never fewer.
        EXPECT_GE(counter, lastReported);
        EXPECT_EQ(store->GetFloat("counterFloat"), static_cast<float>(counter));
        EXPECT_EQ(store->GetString("counterText"), CounterText(counter));
        // The next round counts again from 1 on the same file.
    }
}

TEST(PreferencesStoreCrash, UncommittedWritesAreNotOnDisk) {
    kit::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        Child child([&](int fd) { WriteWithoutCommit(file, fd); });
        ASSERT_EQ(child.Next(), 1);
        child.Kill();
    }
    auto store = PreferencesStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("committed"), 1);
    EXPECT_FALSE(store->HasKey("uncommitted"));
}

}  // namespace
}  // namespace engine
