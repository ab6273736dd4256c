#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "app/Game.h"
#include "engine/files/DataFolder.h"
#include "engine/haptics/HapticDevice.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale::App;

namespace {

// Runs with the offscreen video driver, which draws real frames without a display.
struct OffscreenRun : ::testing::Test {
    kit::TempFolder temp{"hatchvale-window-test"};
    fs::path dir = temp.Path();
    std::ostringstream out, err;
    void SetUp() override {
        fs::create_directories(dir / "data");
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_AUDIODRIVER");
        engine::DataFolder::Set({});
    }
    Options Windowed(double seconds) {
        Options o;
        o.seconds = seconds;
        o.seed = 2;
        o.dataDir = (dir / "data").string();
        return o;
    }
    // How many distinct colours the picture has (a blank or one-colour frame has one or two).
    static std::size_t Colours(const fs::path& png, int& width, int& height) {
        int channels = 0;
        unsigned char* pixels = stbi_load(png.string().c_str(), &width, &height, &channels, 4);
        if (!pixels) return 0;
        std::set<std::uint32_t> seen;
        for (int i = 0; i < width * height; i += 7) {
            const unsigned char* p = pixels + static_cast<std::ptrdiff_t>(i) * 4;
            seen.insert(static_cast<std::uint32_t>(p[0] >> 3) << 10 | static_cast<std::uint32_t>(p[1] >> 3) << 5 |
                        (p[2] >> 3));
        }
        stbi_image_free(pixels);
        return seen.size();
    }
};

TEST_F(OffscreenRun, AScreenshotAfterSomeSecondsIsARealPictureOfTheWindowSize) {
    Options o = Windowed(1.0);
    o.windowWidth = 270;
    o.windowHeight = 480;
    o.screenshot = (dir / "shot.png").string();
    ASSERT_EQ(Hatchvale::App::Run(o, out, err), 0) << out.str() << err.str();
    int w = 0, h = 0;
    EXPECT_GT(Colours(dir / "shot.png", w, h), 20u) << "the picture is nearly blank";
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    EXPECT_NE(out.str().find("ran 60 frames offscreen (1.00 s of game time)"), std::string::npos) << out.str();
}

TEST_F(OffscreenRun, PicturesEveryFewSecondsAreNumberedByTheirTime) {
    Options o = Windowed(2.0);
    o.screenshotEvery = 0.5;
    o.screenshotDir = (dir / "shots").string();
    ASSERT_EQ(Hatchvale::App::Run(o, out, err), 0) << out.str() << err.str();
    for (const char* name :
         {"hatchvale-00000.5s.png", "hatchvale-00001.0s.png", "hatchvale-00001.5s.png", "hatchvale-00002.0s.png"})
        EXPECT_TRUE(fs::exists(dir / "shots" / name)) << name << "\n" << out.str();
}

TEST_F(OffscreenRun, APictureThatCannotBeWrittenFailsTheRunAndLeavesNoDeviceBehind) {
    engine::HapticDevice::Install(nullptr);
    const engine::HapticDevice* none = &engine::HapticDevice::Current();
    std::ofstream(dir / "a-file") << "x";
    Options o = Windowed(1.0);
    o.screenshotEvery = 0.5;
    o.screenshotDir = (dir / "a-file").string();  // not a folder: the first picture fails
    EXPECT_EQ(Hatchvale::App::Run(o, out, err), 1) << out.str();
    EXPECT_NE(err.str().find("hatchvale: "), std::string::npos) << err.str();
    // The window's vibration device is gone with the run; the game must not keep pointing at it.
    EXPECT_EQ(&engine::HapticDevice::Current(), none);
}

TEST_F(OffscreenRun, WithoutADisplayTheDemoPlaysAndWritesPictures) {
    // A video driver that cannot open here stands for a machine without a display.
    ::setenv("SDL_VIDEODRIVER", "wayland", 1);
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display) GTEST_SKIP() << "a display is open";
    // Without --data-dir: the player's own save lives in the default folder, and the demo must not
    // play on it.
    ::setenv("XDG_DATA_HOME", (dir / "home").string().c_str(), 1);
    Options o = Windowed(10.5);
    o.dataDir.reset();
    ASSERT_EQ(Hatchvale::App::Run(o, out, err), 0) << out.str() << err.str();
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_NE(out.str().find("self-playing demo"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("bot: finished"), std::string::npos) << "the autoplayer plays the demo";
    const fs::path demo = dir / "home" / "hatchvale" / "demo";
    EXPECT_TRUE(fs::exists(demo / "hatchvale-00010.0s.png")) << out.str();
    EXPECT_TRUE(fs::exists(demo / "save" / STORE_FILE));
    EXPECT_FALSE(fs::exists(dir / "home" / "hatchvale" / STORE_FILE)) << "the demo played on the player's save";
}

// The disk audio driver records what the game plays: the music and the swings are heard, and a
// muted game writes only silence.
TEST_F(OffscreenRun, SoundIsRecordedAndAMutedGameIsSilent) {
    const fs::path recording = dir / "audio.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", recording.string().c_str(), 1);
    auto heard = [&](bool muted) {
        fs::remove(recording);
        if (muted) {
            auto store = engine::PreferencesStore::OpenFile(dir / "data" / STORE_FILE);
            store->SetInt("Volume_Muted", 1);
            store->Commit();
        }
        Options o = Windowed(2.0);
        o.bot = true;
        EXPECT_EQ(Hatchvale::App::Run(o, out, err), 0) << err.str();
        std::ifstream in(recording, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GT(bytes.size(), 1000u) << "nothing was recorded";
        return std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
    };
    EXPECT_TRUE(heard(false));
    EXPECT_FALSE(heard(true));
    ::unsetenv("SDL_DISKAUDIOFILE");
}

// The most this process has held resident, in bytes (0 where the system does not say).
std::size_t PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

// An offscreen surface's swap does nothing, so a software driver never learns that a frame is
// over; unless the game bounds what is queued, every frame's buffers stay (600 MB after half
// a minute). Played and drawn, the run needs about 150 MB however long it lasts.
TEST_F(OffscreenRun, MemoryStaysBoundedOverALongRun) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's own shadow and quarantine would be measured";
#endif
    Options o = Windowed(30.0);
    o.bot = true;
    // A small window draws quickly; the buffers that piled up are the frame's vertices, which
    // do not shrink with it.
    o.windowWidth = 270;
    o.windowHeight = 480;
    ASSERT_EQ(Hatchvale::App::Run(o, out, err), 0) << out.str() << err.str();
    const std::size_t peak = PeakResident();
    if (peak == 0) GTEST_SKIP() << "no /proc/self/status here";
    EXPECT_LT(peak, std::size_t{320} << 20) << "peak resident " << (peak >> 20) << " MB";
}

}  // namespace
