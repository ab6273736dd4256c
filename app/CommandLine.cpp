#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Hatchvale::App {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* Usage() {
    return "Usage: hatchvale [options]\n"
           "\n"
           "  --help            show this help and exit\n"
           "  --headless        run without a window, with a fixed frame time of 1/60 s\n"
           "  --frames N        headless: run N frames, then exit\n"
           "  --seconds S       run S simulated seconds, then exit\n"
           "  --seed N          seed the random source (default: from the clock)\n"
           "  --data-dir DIR    keep the save in DIR (default: $XDG_DATA_HOME/hatchvale)\n"
           "  --assets DIR      read the data assets from DIR (default: the shipped assets)\n"
           "  --game-log        show the game's content warnings and progress notes\n"
           "  --check-content   load every asset, build every level's map and describe it, then exit\n"
           "  --bot             let the autoplayer play, through the same touch input a finger gives\n"
           "  --levels N        with --bot: stop after N finished levels\n"
           "  --window WxH      the window's size in pixels (default: 540x960)\n"
           "  --fullscreen      start in full screen (F11 toggles)\n"
           "  --screenshot FILE write a PNG of the frame after --seconds S of play, then exit\n"
           "  --screenshot-every S DIR  write a PNG every S seconds of play into DIR\n"
           "  --demo-dir DIR    where the self-playing demo writes its pictures when no display opens\n"
           "  --record FILE     keep the run's seed and every input event in FILE\n"
           "  --replay FILE     play a recorded run's input again, with its seed (start from a fresh save)\n"
           "  --stats FILE      write the run's state (level, lands, balances, pets) to FILE, a CSV row a second\n"
           "\n"
           "Without --headless the game opens a window; with SDL_VIDEODRIVER=offscreen it draws real\n"
           "frames without a display, as fast as they can be drawn.\n";
}

ParseResult ParseCommandLine(std::span<const char* const> args) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--game-log") {
            o.gameLog = true;
        } else if (arg == "--check-content") {
            o.checkContent = true;
        } else if (arg == "--bot") {
            o.bot = true;
        } else if (arg == "--levels") {
            int n = 0;
            if (!value(v)) return fail("--levels needs a number of levels");
            if (!ParseNumber(v, n) || n <= 0) return fail("--levels: '" + std::string(v) + "' is not a positive whole number");
            o.levels = n;
        } else if (arg == "--frames") {
            long long n = 0;
            if (!value(v)) return fail("--frames needs a number of frames");
            if (!ParseNumber(v, n) || n <= 0) return fail("--frames: '" + std::string(v) + "' is not a positive whole number");
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return fail("--seconds needs a number of seconds");
            if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0)
                return fail("--seconds: '" + std::string(v) + "' is not a positive number of seconds");
            o.seconds = s;
        } else if (arg == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return fail("--seed needs a number");
            if (!ParseNumber(v, n)) return fail("--seed: '" + std::string(v) + "' is not a whole number from 0 up");
            o.seed = n;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = std::string(v);
        } else if (arg == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a folder");
            o.assetsDir = std::string(v);
        } else if (arg == "--window") {
            if (!value(v)) return fail("--window needs a size such as 540x960");
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 16384 || h > 16384)
                return fail("--window: '" + std::string(v) + "' is not a size such as 540x960 (64 to 16384 pixels a side)");
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshot = std::string(v);
        } else if (arg == "--screenshot-every") {
            double s = 0;
            if (!value(v)) return fail("--screenshot-every needs a number of seconds and a folder");
            if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0)
                return fail("--screenshot-every: '" + std::string(v) + "' is not a positive number of seconds");
            if (!value(v) || v.empty()) return fail("--screenshot-every needs a folder after the seconds");
            o.screenshotEvery = s;
            o.screenshotDir = std::string(v);
        } else if (arg == "--demo-dir") {
            if (!value(v) || v.empty()) return fail("--demo-dir needs a folder");
            o.demoDir = std::string(v);
        } else if (arg == "--record") {
            if (!value(v) || v.empty()) return fail("--record needs a file name");
            o.record = std::string(v);
        } else if (arg == "--replay") {
            if (!value(v) || v.empty()) return fail("--replay needs a file name");
            o.replay = std::string(v);
        } else if (arg == "--stats") {
            if (!value(v) || v.empty()) return fail("--stats needs a file name");
            o.stats = std::string(v);
        } else {
            return fail("unknown option '" + std::string(arg) + "'");
        }
    }
    if (o.frames && o.seconds) return fail("--frames and --seconds cannot be used together");
    if (o.frames && !o.headless) return fail("--frames needs --headless");
    if (o.levels && !o.bot) return fail("--levels needs --bot");
    if (o.replay && (o.bot || o.seed || o.record))
        return fail("--replay plays the recorded input with the recorded seed: leave out --bot, --seed and --record");
    if (o.headless && (o.windowWidth || o.fullscreen || o.screenshot || o.screenshotEvery))
        return fail("--headless draws nothing: --window, --fullscreen and --screenshot need the window");
    return result;
}

}  // namespace Hatchvale::App
