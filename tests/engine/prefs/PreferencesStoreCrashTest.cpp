// The game process killed without warning: a child process writes to a file store and is
// killed with SIGKILL; what the parent then reads from the file is what the store promises.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/files/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every frame writes the counter three ways in one batch; a torn commit would leave them apart.
std::string CounterText(int n) { return "frame " + std::to_string(n) + " " + std::string(static_cast<std::size_t>(n % 500), '.'); }

void Report(int fd, int value) {
    if (::write(fd, &value, sizeof(value)) != static_cast<ssize_t>(sizeof(value))) _exit(3);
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
            Report(reportFd, n);  // only now is frame n known to be committed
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
        store->SetInt("committed", 2);
        store->SetInt("uncommitted", 3);
        Report(reportFd, 1);
        for (;;) pause();
    } catch (...) {
        _exit(2);
    }
}

class Child {
public:
    template <class F>
    explicit Child(F body) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            ::close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        ::close(fds[1]);
        _reports = fds[0];
    }
    ~Child() {
        if (_pid > 0) Kill();
        ::close(_reports);
    }

    // The next report, or -1 when none comes within the timeout.
    int Next(int timeoutMs = 10000) {
        pollfd p{_reports, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return -1;
        int value = -1;
        return ::read(_reports, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value)) ? value : -1;
    }

    // Kills the child and returns the last value it reported.
    int Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
        int last = -1, value;
        while (::read(_reports, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value))) last = value;
        return last;
    }

private:
    pid_t _pid = -1;
    int _reports = -1;
};

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string result = "no answer";
    if (sqlite3_step(statement) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

TEST(PreferencesStoreCrash, KilledMidFrameKeepsTheLastCommitIntact) {
    testing::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        const int delayMs = std::uniform_int_distribution<int>(30, 400)(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delayMs) + " ms");

        int lastReported;
        {
            Child child([&](int fd) { CountFrames(file, fd); });
            int first = child.Next();
            ASSERT_GT(first, 0) << "the child never committed a frame";
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            lastReported = child.Kill();
        }
        ASSERT_GT(lastReported, 0);

        EXPECT_EQ(IntegrityCheck(file), "ok");
        std::string notice;
        auto store = PreferencesStore::OpenFile(file, &notice);
        EXPECT_EQ(notice, "");
        const int counter = store->GetInt("counter");
        // The child may have committed one frame more than it lived to report, never less.
        EXPECT_GE(counter, lastReported);
        EXPECT_LE(counter, lastReported + 1);
        EXPECT_EQ(store->GetFloat("counterFloat"), static_cast<float>(counter));
        EXPECT_EQ(store->GetString("counterText"), CounterText(counter));
        // The next round counts again from 1 on the same file.
    }
}

TEST(PreferencesStoreCrash, UncommittedWritesAreNotOnDisk) {
    testing::TempFolder folder;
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
