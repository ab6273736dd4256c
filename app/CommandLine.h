#pragma once
// The executable's command line. Parsing never exits: it returns the options or one line that
// says what is wrong, and main decides.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Hatchvale::App {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    bool gameLog = false;
    bool debugKeys = false;  // F5-F8: time scale, the debugger's text and renderers
    bool checkContent = false;
    bool bot = false;
    std::optional<int> levels;
    // The window.
    std::optional<int> windowWidth, windowHeight;
    // The screen's edges a notch or a home bar hides (top, right, bottom, left), in the window's
    // points: the pixel ratio scales them with the window's size.
    std::optional<std::array<int, 4>> insets;
    std::optional<int> pixelRatio;
    std::optional<double> worldScale;  // the world drawn at this fraction of the window's pixels
    bool fullscreen = false;
    std::optional<std::string> screenshot;  // one picture after --seconds of play
    std::optional<double> screenshotEvery;  // seconds between pictures
    std::optional<std::string> screenshotDir;
    std::optional<std::string> icon;     // the game's icon, written a moment into play
    std::optional<std::string> demoDir;  // where the demo writes when no display opens
    bool demo = false;                   // set when the demo stands in for the window
    std::optional<std::string> record;   // keep the run's input in this file
    std::optional<std::string> replay;   // play a recorded run's input
    std::optional<std::string> stats;    // a CSV row of the run's state per simulated second
    // Crash tests: SIGKILL this many frames after the first such completion in play.
    std::optional<std::string> killAfter;  // land, egg, evolution or level
    int killAfterFrames = 0;
    std::optional<std::string> panel;    // a panel opened once play begins, for its picture
    std::optional<long long> wallClock;  // the device's date and time at the start, seconds since 1970 UTC
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
    bool Ok() const { return error.empty(); }
};

// The bounds of --seconds and --screenshot-every: at least one frame of play, and no more than
// the frame counter can hold with room to spare; --frames is bounded to the same run.
inline constexpr double MIN_SECONDS = 1.0 / 60.0;
inline constexpr double MAX_SECONDS = 1e6;
inline constexpr long long MAX_FRAMES = 60'000'000;
// How many frames after its moment --kill-after may wait.
inline constexpr int MAX_KILL_AFTER_FRAMES = 600;
// The least fraction of the window's pixels --world-scale draws the world at (a slow phone's floor).
inline constexpr double MIN_WORLD_SCALE = 0.25;
inline constexpr int MAX_PIXEL_RATIO = 4;

ParseResult ParseCommandLine(std::span<const char* const> args);
// What was typed, quoted for a message: control characters shown as escapes, so a message stays
// one line and cannot restyle the terminal.
std::string Printable(std::string_view text);
const char* Usage();
inline constexpr const char* USAGE_HINT = "Run 'hatchvale --help' for the options.";

}  // namespace Hatchvale::App
