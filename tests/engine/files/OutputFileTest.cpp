// A file written for the player is a regular file written in full, or a failure that says so.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/OutputFile.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(OutputFile, RefusesWhatIsNotARegularFileWithoutOpeningIt) {
    kit::TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);  // opening it to write would wait for a reader
    fs::create_directory(temp / "folder");
    fs::create_symlink("/dev/full", temp / "link-to-device");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (temp / "socket").string();
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    struct Case {
        fs::path path;
        const char* says;
    };
    for (const Case& c :
         {Case{"/dev/full", "is a device, not a file"}, Case{temp / "link-to-device", "is a device, not a file"},
          Case{temp / "fifo", "is a FIFO (named pipe), not a file"}, Case{temp / "folder", "is a folder, not a file"},
          Case{temp / "socket", "is a socket, not a file"}}) {
        OutputFile out;
        std::string error;
        EXPECT_FALSE(out.Open(c.path, error)) << c.path;
        EXPECT_EQ(error, c.path.string() + " " + c.says);
    }
    ::close(sock);
}

// A disk that takes only the first kilobyte (a file size limit stands in for a full disk): the
// writes fail part-way and Close says so.
TEST(OutputFile, AWriteThatDoesNotLandMakesCloseFail) {
    kit::TempFolder temp;
    const fs::path file = temp / "out.txt";
    OutputFile out;
    std::string error;
    ASSERT_TRUE(out.Open(file, error)) << error;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 1000; ++i) out.Printf("line %d of what does not fit\n", i);
    const bool closed = out.Close(error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(closed);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;

    OutputFile whole;
    ASSERT_TRUE(whole.Open(file, error));
    whole.Write("all of it\n");
    EXPECT_TRUE(whole.Close(error)) << error;
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "all of it");
    EXPECT_EQ(fs::file_size(file), 10u);
}

}  // namespace
}  // namespace engine
