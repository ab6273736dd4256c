/*
 * Checks the wording PathProblem gives to path trouble. NotAFile is tried on real entries in a
 * temporary folder, while OpenError gets an errno and a flag saying whether the file was being
 * created, and must name the cause along with the path or its folder.
 */
#include "engine/files/PathProblem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PathProblem, NamesWhatStandsWhereAFileShould) {
    kit::TempFolder folder;
    fs::create_directory(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
    // Each link points at the other, so following them never ends. The first can be made while its
    // target is still absent.
    fs::create_symlink(folder / "loop-b", folder / "loop-a");
    fs::create_symlink(folder / "loop-a", folder / "loop-b");
    std::ofstream(folder / "file") << "x";
    fs::create_symlink(folder / "file", folder / "link");
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"folder", "a folder"},
        {"fifo", "a FIFO (named pipe)"},
        {"loop-a", "a loop of symbolic links"},
        {"file", ""},
        {"link", ""},
        {"absent", ""},
    };
    // An empty answer means no objection: a link is judged by the regular file it leads to, and an
    // absent path is not a problem here.
    for (const auto& c : cases) EXPECT_EQ(NotAFile(folder / c.name), c.expected) << c.name;
}

// Tests run as root here, where permissions never refuse: the errno is given, not provoked.
TEST(PathProblem, OpenErrorsSayTheCauseAndThePath) {
    const fs::path file = "/data/save/prefs.db";
    // EACCES appears twice because creating a file needs rights on the folder, not on the file.
    // EIO shows the fallback to the system's own error text.
    const struct {
        int error;
        bool creating;
        const char* expected;
    } cases[] = {
        {EACCES, false, "no permission to read and write /data/save/prefs.db"},
        {EPERM, false, "no permission to read and write /data/save/prefs.db"},
        {EACCES, true, "no permission to create files in the folder /data/save"},
        {EROFS, true, "/data/save/prefs.db is on a read-only file system"},
        {ENOSPC, true, "the disk holding /data/save/prefs.db is full"},
        {ELOOP, false, "/data/save/prefs.db is a loop of symbolic links"},
        {EISDIR, false, "/data/save/prefs.db is a folder, not a file"},
        {ENOENT, true, "the folder /data/save does not exist"},
        {EIO, false, "/data/save/prefs.db: Input/output error"},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenError(file, c.error, c.creating), c.expected) << c.error;
}

}  // namespace
}  // namespace engine
