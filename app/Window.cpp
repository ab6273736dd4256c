#include "app/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/Playthrough.h"
#include "engine/files/DataFolder.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlHaptics.h"
#include "engine/render/LookLibrary.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/debug/GameDebugger.h"

namespace Hatchvale::App {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

engine::WindowSettings SettingsOf(const Options& o) {
    engine::WindowSettings s;
    if (o.windowWidth) s.width = *o.windowWidth;
    if (o.windowHeight) s.height = *o.windowHeight;
    s.fullscreen = o.fullscreen;
    return s;
}

}  // namespace

std::unique_ptr<engine::SdlPlatform> OpenWindow(Options& play, std::ostream& out, std::ostream& err) {
    // Asked for by name, the offscreen driver is a choice; picked by SDL itself, it means SDL
    // found no display.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool askedOffscreen = asked && (std::string(asked) == "offscreen" || std::string(asked) == "dummy");
    std::string error;
    auto window = engine::SdlPlatform::Open(SettingsOf(play), engine::LookLibrary::Main(), error);
    if (window && (!window->Offscreen() || askedOffscreen)) {
        if (!window->Notice().empty()) err << "hatchvale: " << window->Notice() << "\n";
        return window;
    }
    if (window) error = "no display to open a window on";
    const std::filesystem::path demo = play.demoDir ? std::filesystem::path(*play.demoDir) : engine::DataFolder::Path() / "demo";
    out << "hatchvale: " << error << "; playing the self-playing demo instead (pictures in " << demo.string() << ")\n";
    play.demo = true;
    play.demoDir = demo.string();
    play.bot = true;
    if (!play.levels) play.levels = 1;
    play.screenshotEvery = DEMO_SCREENSHOT_SECONDS;
    play.screenshotDir = demo.string();
    play.fullscreen = false;
    // A machine without a display rarely has a sound card; the demo does not go looking for one.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (window) return window;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = engine::SdlPlatform::Open(SettingsOf(play), engine::LookLibrary::Main(), error);
    if (window) return window;
    out << "hatchvale: the offscreen renderer cannot draw either (" << error << "); the demo runs without pictures\n";
    play.headless = true;
    play.screenshotEvery.reset();
    play.screenshotDir.reset();
    return nullptr;
}

int RunWindow(engine::SdlPlatform& window, Playthrough& playthrough, const Options& options, double seconds, std::ostream& out,
              std::ostream& err) {
    const bool offscreen = window.Offscreen();
    // In a window the game runs until it is closed unless told otherwise; offscreen nobody can
    // close it, so it always has a bound.
    const bool bounded = offscreen || options.seconds || options.frames || (options.bot && options.levels);
    out << "hatchvale: " << window.Description() << (offscreen ? ", drawing offscreen as fast as frames draw" : "") << "\n";
    engine::Input& input = playthrough.GetEngine().GetInput();
    // Sound plays in real time in a window; offscreen it is written at the game's pace (a disk
    // recording keeps everything, a real device drops what it cannot keep up with).
    engine::SdlAudio audio;
    audio.Open();
    // Vibration reaches a haptic device or a game controller where there is one.
    engine::SdlHaptics haptics;
    haptics.Open();
    engine::HapticDevice::Install(&haptics);
    bool overlay = false;
    double played = 0;
    double nextShot = options.screenshotEvery ? *options.screenshotEvery : 0;
    int shots = 0;
    double drawSeconds = 0, stepSeconds = 0;
    std::vector<std::string> lines;
    auto last = Clock::now();
    const auto started = last;
    for (;;) {
        const auto frameStart = Clock::now();
        if (!window.PumpEvents(input)) break;
        float delta = HEADLESS_FRAME_TIME;
        if (!offscreen) {
            const auto now = Clock::now();
            delta = static_cast<float>(std::chrono::duration<double>(now - last).count());
            last = now;
            if (delta > LONGEST_FRAME) delta = LONGEST_FRAME;
            if (delta <= 0) delta = HEADLESS_FRAME_TIME;
        }
        const auto stepStart = Clock::now();
        const bool going = playthrough.Step(delta);
        stepSeconds = Since(stepStart);
        played += delta;
        audio.Render(delta, !offscreen);
        if (input.GetKeyDown(engine::Key::F1)) overlay = !overlay;

        lines.clear();
        if (overlay) {
            char text[128];
            std::snprintf(text, sizeof text, "frame %.2f ms (game %.2f ms, draw %.2f ms)", (stepSeconds + drawSeconds) * 1000.0,
                          stepSeconds * 1000.0, drawSeconds * 1000.0);
            lines.emplace_back(text);
            std::snprintf(text, sizeof text, "draw calls %d, triangles %zu", window.LastFrame().drawCalls, window.LastFrame().triangles);
            lines.emplace_back(text);
            std::snprintf(text, sizeof text, "level %d, %.0f s played, %dx%d", playthrough.Level(), played, window.Width(), window.Height());
            lines.emplace_back(text);
        }
        // F7 prints the game debugger's text on the overlay.
        if (const GameDebugger* debugger = MonoServices::Get<GameDebugger>(); debugger && debugger->Printing() && debugger->Text())
            lines.emplace_back(debugger->Text()->Value());
        const auto drawStart = Clock::now();
        window.Draw(lines);
        drawSeconds = Since(drawStart);

        const bool timeUp = bounded && played + 1e-9 >= seconds;
        std::string error;
        if (options.screenshotEvery && played + 1e-9 >= nextShot) {
            char name[64];
            std::snprintf(name, sizeof name, "hatchvale-%07.1fs.png", nextShot);
            const std::filesystem::path file = std::filesystem::path(*options.screenshotDir) / name;
            if (!window.Screenshot(file, error)) {
                err << "hatchvale: " << error << "\n";
                return 1;
            }
            ++shots;
            nextShot += *options.screenshotEvery;
        }
        if (options.screenshot && (timeUp || !options.seconds)) {
            if (!window.Screenshot(*options.screenshot, error)) {
                err << "hatchvale: " << error << "\n";
                return 1;
            }
            out << "hatchvale: wrote " << *options.screenshot << "\n";
            window.Present();
            break;
        }
        window.Present();
        if (!going || timeUp) break;
        // Where the display does not pace presenting (no vertical sync), a window still runs at
        // about 60 frames a second instead of spinning a core.
        if (!offscreen) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16000));
    }
    engine::HapticDevice::Install(nullptr);
    audio.Close();
    if (shots > 0) out << "hatchvale: wrote " << shots << " picture(s) into " << *options.screenshotDir << "\n";
    const double real = Since(started);
    if (playthrough.Frames() > 0)
        out << "hatchvale: " << playthrough.Frames() << " frames drawn in " << real << " s of real time ("
            << real * 1000.0 / static_cast<double>(playthrough.Frames()) << " ms a frame)\n";
    return 0;
}

}  // namespace Hatchvale::App
