#include "app/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/Playthrough.h"
#include "engine/files/DataFolder.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/LookLibrary.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/debug/GameDebugger.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/PlayingState.h"
#include "game/player/DefaultCamera.h"
#include "engine/platform/gl/Screenshot.h"
#include "engine/ui/Canvas.h"

namespace Hatchvale::App {

namespace {

using Backend = engine::SdlBackend;
using Steady = std::chrono::steady_clock;
constexpr int WINDOW_ICON = 64;        // pixels a side
constexpr int ICON_FILE = 512;         // what --icon writes, the page's largest icon
constexpr double ICON_PATIENCE = 120;  // seconds of play a run for --icon waits for a settled view

double Since(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

double ThreadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

engine::WindowSettings SettingsOf(const Options& o) {
    engine::WindowSettings s;
    if (o.windowWidth) s.width = *o.windowWidth;
    if (o.windowHeight) s.height = *o.windowHeight;
    // A phone's points made pixels: the window and its insets grow together.
    const int ratio = o.pixelRatio.value_or(1);
    s.width *= ratio;
    s.height *= ratio;
    if (o.insets) {
        const auto& [top, right, bottom, left] = *o.insets;
        s.insets = {static_cast<float>(top * ratio), static_cast<float>(right * ratio),
                    static_cast<float>(bottom * ratio), static_cast<float>(left * ratio)};
    }
    s.fullscreen = o.fullscreen;
    return s;
}

// With neither an X nor a Wayland display named, SDL's own search finds none either, and on the
// way its Wayland driver prints an error line that is no error: do not ask it to look.
bool DisplayMayExist() {
#ifdef __linux__
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<engine::SdlPlatform> OpenWindow(Options& play, std::ostream& out, std::ostream& err) {
    // Asked for by name, the offscreen driver is a choice; picked by SDL itself, it means SDL
    // found no display.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool askedOffscreen = asked && (std::string(asked) == "offscreen" || std::string(asked) == "dummy");
    std::string error = "no display to open a window on";
    std::unique_ptr<engine::SdlPlatform> window;
    if (asked || DisplayMayExist()) {
        window = engine::SdlPlatform::Open(SettingsOf(play), engine::LookLibrary::Main(), error);
        if (window && (!window->Offscreen() || askedOffscreen)) {
            if (!window->Notice().empty()) err << "hatchvale: " << window->Notice() << "\n";
            if (play.worldScale) window->WorldScale(static_cast<float>(*play.worldScale));
            return window;
        }
        if (window) error = "no display to open a window on";
    }
    const std::filesystem::path demo =
        play.demoDir ? std::filesystem::path(*play.demoDir) : engine::DataFolder::Path() / "demo";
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

namespace {

// The window's sound and vibration for as long as it plays. Sound plays in real time in a window;
// offscreen it is written at the game's pace (a disk recording keeps everything, a real device
// drops what it cannot keep up with). Vibration reaches a haptic device or a game controller where
// there is one. However the loop ends, the game is left with no device that has gone.
struct Devices {
    Backend::Audio audio;
    Backend::Haptics haptics;
    explicit Devices(bool realTime) {
        audio.Open();
        audio.RealTime(realTime);
        haptics.Open();
        engine::HapticDevice::Install(&haptics);
    }
    ~Devices() {
        engine::HapticDevice::Install(nullptr);
        audio.Close();
    }
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;
};

// The seconds the next frame advances: the real time since the last one in a window, capped so a
// stalled window does not make the game leap; a fixed step offscreen.
float NextDelta(bool offscreen, const Backend::Clock& clock, double& last) {
    if (offscreen) return HEADLESS_FRAME_TIME;
    const double now = clock.Seconds();
    auto delta = static_cast<float>(now - last);
    last = now;
    if (delta > LONGEST_FRAME) delta = LONGEST_FRAME;
    if (delta <= 0) delta = HEADLESS_FRAME_TIME;
    return delta;
}

// What the last frame cost, for the F1 overlay.
struct FrameCost {
    double stepSeconds = 0, drawSeconds = 0;
};

// The F1 overlay's figures when it is on, and the game debugger's text when F7 prints it.
void OverlayLines(std::vector<std::string>& lines, bool overlay, const FrameCost& cost,
                  const engine::SdlPlatform& window, int level, double played) {
    lines.clear();
    if (overlay) {
        char text[128];
        std::snprintf(text, sizeof text, "frame %.2f ms (game %.2f ms, draw %.2f ms)",
                      (cost.stepSeconds + cost.drawSeconds) * 1000.0, cost.stepSeconds * 1000.0,
                      cost.drawSeconds * 1000.0);
        lines.emplace_back(text);
        std::snprintf(text, sizeof text, "draw calls %d, triangles %zu", window.LastFrame().drawCalls,
                      window.LastFrame().triangles);
        lines.emplace_back(text);
        std::snprintf(text, sizeof text, "level %d, %.0f s played, %dx%d", level, played, window.Width(),
                      window.Height());
        lines.emplace_back(text);
    }
    if (const GameDebugger* debugger = MonoServices::Get<GameDebugger>();
        debugger && debugger->Printing() && debugger->Text())
        lines.emplace_back(debugger->Text()->Value());
}

// The pictures of --screenshot-every: each one due by `played` is written, named by its time.
struct PictureSeries {
    double next = 0;
    int taken = 0;
    // False, having said why, when a picture cannot be written.
    bool TakeDue(engine::SdlPlatform& window, const Options& options, double played, std::ostream& err) {
        if (!options.screenshotEvery || played + 1e-9 < next) return true;
        char name[64];
        std::snprintf(name, sizeof name, "hatchvale-%07.1fs.png", next);
        std::string error;
        if (!window.Screenshot(std::filesystem::path(*options.screenshotDir) / name, error)) {
            err << "hatchvale: " << error << "\n";
            return false;
        }
        ++taken;
        next += *options.screenshotEvery;
        return true;
    }
};

// The one picture of --screenshot, after --seconds of play (or the first frame without them).
enum class Screenshot { NotYet, Written, Failed };
Screenshot TakeScreenshot(engine::SdlPlatform& window, const Options& options, bool timeUp, std::ostream& out,
                          std::ostream& err) {
    if (!options.screenshot || !(timeUp || !options.seconds)) return Screenshot::NotYet;
    std::string error;
    if (!window.Screenshot(*options.screenshot, error)) {
        err << "hatchvale: " << error << "\n";
        return Screenshot::Failed;
    }
    out << "hatchvale: wrote " << *options.screenshot << "\n";
    return Screenshot::Written;
}

void SayHowItRan(const Options& options, int pictures, long long frames, double realSeconds, double stepSeconds,
                 std::ostream& out) {
    if (pictures > 0) out << "hatchvale: wrote " << pictures << " picture(s) into " << *options.screenshotDir << "\n";
    if (frames > 0)
        out << "hatchvale: " << frames << " frames drawn in " << realSeconds << " s of real time ("
            << realSeconds * 1000.0 / static_cast<double>(frames) << " ms a frame, the game's step "
            << stepSeconds * 1e6 / static_cast<double>(frames) << " us of CPU time)\n";
}

// Whether the camera has stood over the character for a second of play: the view the game's icon
// is cut from (not the camera's tour, nor the covered screen before play).
bool SettledView(int& playingFrames) {
    constexpr int SETTLED = 60;  // frames of play: the fader has gone
    const auto* flow = MonoServices::Get<InGameStateManager>();
    const auto* camera = MonoServices::Get<DefaultCamera>();
    const bool settled =
        flow && flow->Current() == flow->State<PlayingState>() && camera && camera->State() != CameraState::Tour;
    playingFrames = settled ? playingFrames + 1 : 0;
    return playingFrames >= SETTLED;
}

// The game's icon: this frame drawn again with every canvas hidden (the HUD, the tags, any panel
// or screen that is up), so the picture is the world alone round the character.
std::vector<std::uint8_t> IconPicture(engine::SdlPlatform& window, int size) {
    std::vector<engine::Canvas*> hidden;
    for (engine::Canvas* canvas : engine::Canvas::EnabledCanvases())
        if (canvas->Visible()) hidden.push_back(canvas);
    for (engine::Canvas* canvas : hidden) canvas->Visible(false);
    window.Draw({});
    std::vector<std::uint8_t> icon = window.IconPixels(size);
    for (engine::Canvas* canvas : hidden) canvas->Visible(true);
    return icon;
}

}  // namespace

int RunWindow(engine::SdlPlatform& window, Playthrough& playthrough, const Options& options, double seconds,
              std::ostream& out, std::ostream& err, const std::function<void()>& firstFrameShown) {
    const bool offscreen = window.Offscreen();
    // In a window the game runs until it is closed unless told otherwise; offscreen nobody can
    // close it, so it always has a bound.
    const bool bounded = offscreen || options.seconds || options.frames || (options.bot && options.levels);
    out << "hatchvale: " << window.Description() << (offscreen ? ", drawing offscreen as fast as frames draw" : "")
        << "\n";
    engine::Input& input = playthrough.GetEngine().GetInput();
    // Nothing is heard or felt before the first frame: a window opens its sound and vibration
    // devices once that frame is up. Offscreen they open at once, so a recording of the sound
    // (SDL_AUDIODRIVER=disk) holds every frame, and the pictures never wait on a device.
    std::optional<Devices> devices;
    if (offscreen) devices.emplace(false);
    Backend::Storage storage;
    const Backend::Clock clock;
    bool overlay = false;
    double played = 0;
    PictureSeries series{options.screenshotEvery ? *options.screenshotEvery : 0};
    FrameCost cost;
    std::vector<std::string> lines;
    double last = clock.Seconds();
    const auto started = Steady::now();
    // The game's steps alone, between frames drawn as in play, in this thread's CPU time: the
    // driver's own threads and a loaded machine take cores from it without counting here.
    double stepped = 0;
    bool iconMade = false;
    long long drawn = 0;
    bool secondBegun = false;
    int playingFrames = 0;
    for (;;) {
        const auto frameStart = Steady::now();
        // What the first frame did not need begins with the second (a run of one frame never
        // makes it).
        if (drawn == 1 && !secondBegun) {
            secondBegun = true;
            if (!devices) devices.emplace(true);
            if (firstFrameShown) firstFrameShown();
        }
        if (!window.PumpEvents(input)) break;
        const float delta = NextDelta(offscreen, clock, last);
        // A frame the save cannot take yet only draws (the desktop's store always can).
        const bool stepping = storage.MayStep();
        bool going = true;
        if (stepping) {
            const auto stepStart = Steady::now();
            const double stepCpu = ThreadSeconds();
            going = playthrough.Step(delta);
            cost.stepSeconds = Since(stepStart);
            stepped += ThreadSeconds() - stepCpu;
            played += delta;
        }
        if (devices) devices->audio.Render(stepping ? delta : 0.0f);
        if (input.GetKeyDown(engine::Key::F1)) overlay = !overlay;
        OverlayLines(lines, overlay, cost, window, playthrough.Level(), played);
        const auto drawStart = Steady::now();
        window.Draw(lines);
        cost.drawSeconds = Since(drawStart);

        // A run for the icon lasts until the icon is written, within its own bound. A window's
        // frames take the real time between them, so --frames counts the frames drawn.
        ++drawn;
        const bool timeUp =
            bounded && (options.frames && !options.icon ? drawn >= *options.frames
                                                        : played + 1e-9 >= (options.icon ? ICON_PATIENCE : seconds));
        if (!series.TakeDue(window, options, played, err)) return 1;
        const Screenshot shot = TakeScreenshot(window, options, timeUp, out, err);
        if (shot == Screenshot::Failed) return 1;
        window.Present();
        storage.EndFrame(clock.Seconds());
        if ((!offscreen || options.icon) && !iconMade && SettledView(playingFrames)) {
            iconMade = true;
            if (!options.icon) {
                window.WindowIcon(IconPicture(window, WINDOW_ICON), WINDOW_ICON);
            } else {
                std::string error;
                if (!engine::WritePng(*options.icon, ICON_FILE, ICON_FILE, IconPicture(window, ICON_FILE), error)) {
                    err << "hatchvale: --icon: " << error << "\n";
                    return 1;
                }
                out << "hatchvale: wrote " << *options.icon << "\n";
                break;
            }
        }
        if (shot == Screenshot::Written || !going) break;
        if (timeUp) {
            if (options.icon) {
                err << "hatchvale: --icon: the camera never settled over the character in " << ICON_PATIENCE
                    << " s of play\n";
                return 1;
            }
            break;
        }
        // Where the display does not pace presenting (no vertical sync), a window still runs at
        // about 60 frames a second instead of spinning a core.
        if (!offscreen) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16000));
    }
    SayHowItRan(options, series.taken, playthrough.Frames(), Since(started), stepped, out);
    return 0;
}

}  // namespace Hatchvale::App
