// One store file, one user: a second open while the first lives is refused, and a holder that is
// killed leaves nothing behind that keeps the next one out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/TempFolder.h"
#include "tests/engine/prefs/ChildProcess.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void HoldStore(const fs::path& file, int reportFd) {
    try {
        auto store = PreferencesStore::OpenFile(file);
        store->SetInt("holder", 7);
        store->Commit();
        while (store->HasPendingWrites()) store->Commit();
        testing::Report(reportFd, 1);
        for (;;) pause();
    } catch (...) {
        _exit(2);
    }
}

TEST(PreferencesStoreLock, SecondOpenIsRefusedUntilTheHolderDies) {
    kit::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        testing::Child holder([&](int fd) { HoldStore(file, fd); });
        ASSERT_EQ(holder.Next(), 1);
        try {
            PreferencesStore::OpenFile(file);
            ADD_FAILURE() << "a second open while another process holds the store";
        } catch (const PreferencesStore::InUse& e) {
            EXPECT_EQ(e.File(), file);
        }
        holder.Kill();
    }
    // SIGKILL runs no clean-up; the lock must still be gone.
    std::string notice;
    auto store = PreferencesStore::OpenFile(file, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(store->GetInt("holder"), 7);
    // Within one process too: two stores on one file would mix their batches the same way.
    EXPECT_THROW(PreferencesStore::OpenFile(file), PreferencesStore::InUse);
    store.reset();
    EXPECT_NO_THROW(PreferencesStore::OpenFile(file));
}

// Every other way to reach the held file is refused too: a link to it, a link to its folder, a
// second name for it (a hard link), and its own path once its lock file has been deleted.
TEST(PreferencesStoreLock, NoOtherPathToAHeldStoreOpensIt) {
    kit::TempFolder folder;
    const fs::path held = folder / "a" / "prefs.db";
    fs::create_directories(held.parent_path());
    testing::Child holder([&](int fd) { HoldStore(held, fd); });
    ASSERT_EQ(holder.Next(), 1);
    fs::create_directories(folder / "b");
    fs::create_symlink(held, folder / "b" / "link.db");
    fs::create_directory_symlink(folder / "a", folder / "c");
    fs::create_hard_link(held, folder / "b" / "hard.db");
    const fs::path paths[] = {folder / "b" / "link.db", folder / "c" / "prefs.db", folder / "b" / "hard.db", held};
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        if (path == held) {
            ASSERT_TRUE(fs::remove(fs::path(held.string() + ".lock")));
        }
        EXPECT_THROW(PreferencesStore::OpenFile(path), PreferencesStore::InUse);
    }
    holder.Kill();
    // Two links to one store keep one log, beside the file they lead to.
    auto store = PreferencesStore::OpenFile(folder / "b" / "link.db");
    EXPECT_EQ(store->GetInt("holder"), 7);
    store->SetInt("through the link", 1);
    store->Commit();
    EXPECT_TRUE(fs::exists(held.string() + "-wal"));
    EXPECT_FALSE(fs::exists(folder / "b" / "link.db-wal"));
}

}  // namespace
}  // namespace engine
