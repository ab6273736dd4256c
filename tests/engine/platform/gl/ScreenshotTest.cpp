// A picture is written whole as a regular file, or not at all and said so.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/gl/Screenshot.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Noise does not compress, so the file is about as large as the pixels.
std::vector<std::uint8_t> Noise(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    std::uint32_t x = 12345;
    for (std::uint8_t& b : rgba) b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    return rgba;
}

TEST(Screenshot, ADeviceAtThePathIsLeftAlone) {
    std::string error;
    EXPECT_FALSE(WritePng("/dev/full", 2, 2, Noise(2, 2), error));
    EXPECT_EQ(error, "cannot write /dev/full: it is a device, not a file");
    struct stat info {};
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A disk that takes only the first few kilobytes (a file size limit stands in for it).
TEST(Screenshot, AFullDiskLeavesNoCutPicture) {
    kit::TempFolder temp;
    const fs::path file = temp / "shot.png";
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WritePng(file, 128, 128, Noise(128, 128), error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write " + file.string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".partial"));
    EXPECT_TRUE(WritePng(file, 128, 128, Noise(128, 128), error)) << error;
    EXPECT_GT(fs::file_size(file), 128u * 128u * 4u);
}

// The icon is the middle of the frame, where the character stands, and nothing of its edges: a
// red square of the cut's size in the middle of a blue frame gives a red icon. A frame that is
// not the size it says gives none.
TEST(IconFromFrame, IsTheMiddleOfTheFrameScaledDown) {
    const int width = 540, height = 960, side = width * 520 / 1800;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool middle = std::abs(2 * x - width) <= side && std::abs(2 * y - height) <= side;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = middle ? 250 : 0, p[1] = 0, p[2] = middle ? 0 : 250, p[3] = 255;
        }
    const std::vector<std::uint8_t> icon = IconFromFrame(width, height, rgba, 64);
    ASSERT_EQ(icon.size(), 64u * 64u * 4u);
    for (std::size_t i = 0; i < icon.size(); i += 4) {
        EXPECT_GE(icon[i], 240) << "pixel " << i / 4;
        EXPECT_LE(icon[i + 2], 10) << "pixel " << i / 4;
        EXPECT_EQ(icon[i + 3], 255);
        if (HasFailure()) break;
    }
    EXPECT_TRUE(IconFromFrame(width, height - 1, rgba, 64).empty());
}

}  // namespace
}  // namespace engine
