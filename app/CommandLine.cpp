/*
 * Turns the program's arguments into an Options value, or into a message about the first thing
 * found wrong. ParseCommandLine moves a cursor along the arguments, and ReadFlag looks each one up
 * in the FLAGS table, then sets a switch, keeps a text or calls the row's reader. Readers take
 * their values through Arguments::Next, which moves that same cursor. Errors travel back as
 * strings, an empty one meaning success. CheckCombination runs last, on the filled options, so it
 * does not matter to it in which order the flags were typed.
 */
#include "app/CommandLine.h"

#include "app/KillAfter.h"
#include "app/PanelOpener.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string_view>

namespace Hatchvale::App {

namespace {

// The whole text has to be the number. For "12x" from_chars succeeds and stops at the x, so it is
// the comparison with the end that refuses it. A leading space or plus sign is refused too, and so
// is a minus when T is unsigned. After a refusal `out` may still hold the 12, which is why callers
// parse into a local and store it only on success.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Seven significant digits show a sixtieth as 0.01666667, which is not below the true value, so
// the figure from a message can be typed back and accepted. Trailing zeros are dropped: 3600 stays
// "3600".
std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", s);
    return text;
}

// A run shorter than one frame would play nothing, and a longer one than the bound would
// overflow the frame count it turns into; both are refused rather than run as zero frames.
std::string SecondsRange() {
    return "from " + Seconds(MIN_SECONDS) + " (one frame) to " + Seconds(MAX_SECONDS) + " seconds";
}

bool InSecondsRange(double s) { return std::isfinite(s) && s >= MIN_SECONDS && s <= MAX_SECONDS; }

// The two failures are kept apart because ReadSeconds words a different message for each.
enum class Number { Bad, OutOfRange, Good };

// A number of seconds; one too large or too small for a double is a number all the same, and
// is out of range rather than malformed.
Number ParseSeconds(std::string_view text, double& out) {
    if (text.empty()) return Number::Bad;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (end != text.data() + text.size()) return Number::Bad;
    // Both 1e999 and 1e-999 end here with `out` left as it was, so the sign has to come from the
    // text: -1e999 is Bad, just as -5 is.
    if (ec == std::errc::result_out_of_range) return text.front() == '-' ? Number::Bad : Number::OutOfRange;
    // from_chars also reads the words nan and inf. NaN needs its own test because it is not <= 0;
    // inf passes this line and comes back OutOfRange from the next.
    if (ec != std::errc() || std::isnan(out) || out <= 0) return Number::Bad;
    return InSecondsRange(out) ? Number::Good : Number::OutOfRange;
}

// The one name of a flag that has two spellings.
std::string_view FlagName(std::string_view arg) { return arg == "-h" ? std::string_view("--help") : arg; }

}  // namespace

// A message quotes what was typed; a control character in it (a newline, an escape sequence)
// is shown as an escape, so the message stays one line and cannot restyle the terminal.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would fail the test
        // against 0x20. As unsigned they are 0x80 and up and pass through unchanged, so accented
        // names stay readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
        } else {
            char escape[8];
            // The escape takes four characters and a terminator, for example \x0a for a newline. A
            // backslash in the text is not escaped itself, so text that has been through here once
            // comes out the same a second time, as happens to a panel name quoted by ReadPanel.
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        }
    }
    return shown;
}

// This text is written by hand and not built from FLAGS, so a new flag needs a line here as well
// as a row there. The limits it quotes, such as 0.25 for --world-scale and 4 for --pixel-ratio,
// have to follow their constants in the same way.
const char* Usage() {
    return "Usage: hatchvale [options]\n"
           "\n"
           "  --help            show this help and exit\n"
           "  --headless        run without a window, with a fixed frame time of 1/60 s\n"
           "  --frames N        run N frames, then exit (in a window: N frames drawn)\n"
           "  --seconds S       run S simulated seconds, then exit\n"
           "  --seed N          seed the random source (default: from the clock)\n"
           "  --wall-clock T    the date and time the game sees at the start, in seconds since 1970 UTC\n"
           "                    (default: the device's clock; with --headless or --seed a fixed noon,\n"
           "                    2027-01-01, so the run is the same every time); it then runs with the frames\n"
           "  --data-dir DIR    keep the save in DIR (default: $XDG_DATA_HOME/hatchvale)\n"
           "  --assets DIR      read the data assets from DIR (default: the shipped assets)\n"
           "  --game-log        show the game's content warnings and progress notes\n"
           "  --debug-keys      let F5-F8 change the time scale, print the debugger and take renderers away\n"
           "  --check-content   load every asset, build every level's map and describe it, then exit\n"
           "  --bot             let the autoplayer play, through the same touch input a finger gives\n"
           "  --levels N        with --bot: stop after N finished levels\n"
           "  --window WxH      the window's size in pixels (default: 540x960)\n"
           "  --insets T,R,B,L  the screen's edges a notch or a home bar hides, in points (default: 0,0,0,0)\n"
           "  --pixel-ratio N   pixels to a point, 1 to 4: the window is N times --window, the insets N times\n"
           "                    --insets (a phone at ratio 3: --window 390x844 --pixel-ratio 3 --insets 47,0,34,0)\n"
           "  --world-scale F   draw the world at F (0.25 to 1) of the window's pixels each way and stretch it\n"
           "                    over the window, as a slow phone does; the HUD stays at full resolution\n"
           "  --fullscreen      start in full screen (F11 toggles)\n"
           "  --screenshot FILE write a PNG of the frame after --seconds S of play, then exit\n"
           "  --screenshot-every S DIR  write a PNG every S seconds of play into DIR\n"
           "  --icon FILE       write the game's icon as a 512-pixel PNG (the ground round the character a\n"
           "                    second into play, without the HUD), then exit\n"
           "  --demo-dir DIR    where the self-playing demo writes its pictures when no display opens\n"
           "  --record FILE     keep the run's seed, its wall clock and every input event in FILE\n"
           "  --replay FILE     play a recorded run's input again, with its seed (start from a fresh save)\n"
           "  --stats FILE      write the run's state (level, lands, balances, pets) to FILE, a CSV row a second\n"
           "  --kill-after WHAT N  for crash tests: kill the game (SIGKILL) N frames after the first land,\n"
           "                    egg, evolution or level completed in play\n"
           "  --panel NAME      open a panel once play begins, for a picture of it: book, evolutions, upgrades,\n"
           "                    chests, settings, wardrobe, report or daily-key (shown on a new day's start)\n"
           "\n"
           "Without --headless the game opens a window; with SDL_VIDEODRIVER=offscreen it draws real\n"
           "frames without a display, as fast as they can be drawn.\n";
}

namespace {

// The arguments and the one being read; a flag that takes values moves on past them.
struct Arguments {
    std::span<const char* const> args;
    std::size_t at = 0;
    // The option met where a value was due: a value never begins with "--", so that a missing
    // one is not filled with the next flag (--screenshot-every 5 --headless).
    std::string_view option;
    // The cursor moves only when a value is handed out. When the arguments simply run out,
    // `option` stays empty, and ReadFlag uses that to tell the two refusals apart. A single dash
    // is let through, so the -5 of "--frames -5" reaches the reader and gets the message about
    // positive numbers.
    bool Next(std::string_view& out) {
        if (at + 1 >= args.size()) return false;
        const std::string_view next = args[at + 1];
        if (next.starts_with("--")) {
            option = next;
            return false;
        }
        out = args[++at];
        return true;
    }
};

// Each reads its flag's values into the options; an empty string, or what is wrong.
std::string ReadLevels(Options& o, Arguments& a) {
    std::string_view v;
    int n = 0;
    if (!a.Next(v)) return "--levels needs a number of levels";
    if (!ParseNumber(v, n) || n <= 0) return "--levels: '" + std::string(v) + "' is not a positive whole number";
    o.levels = n;
    return {};
}

std::string ReadFrames(Options& o, Arguments& a) {
    std::string_view v;
    long long n = 0;
    if (!a.Next(v)) return "--frames needs a number of frames";
    // A count of digits beyond what a long long holds is out of range, not malformed.
    const bool digits = !v.empty() && v.find_first_not_of("0123456789") == std::string_view::npos;
    // ParseNumber fails alike for letters and for too many digits, so n is set to a value that
    // selects the right message below. Twenty nines become MAX_FRAMES + 1 and are reported as out
    // of range; "12x" becomes 0 and is reported as no positive whole number.
    if (!ParseNumber(v, n)) n = digits ? MAX_FRAMES + 1 : 0;
    if (n <= 0) return "--frames: '" + std::string(v) + "' is not a positive whole number";
    if (n > MAX_FRAMES)
        return "--frames: '" + std::string(v) + "' is out of range: give from 1 to " + std::to_string(MAX_FRAMES) +
               " frames";
    o.frames = n;
    return {};
}

// A number of seconds for `flag`, with the message for a bad or out-of-range one.
std::string ReadSeconds(std::string_view flag, std::string_view v, double& s) {
    // `s` may have been written even when a message is returned, so callers keep it in a local
    // until the result proves empty.
    const Number n = ParseSeconds(v, s);
    if (n == Number::Bad) return std::string(flag) + ": '" + std::string(v) + "' is not a positive number of seconds";
    if (n == Number::OutOfRange)
        return std::string(flag) + ": '" + std::string(v) + "' is out of range: give " + SecondsRange();
    return {};
}

std::string ReadPlaySeconds(Options& o, Arguments& a) {
    std::string_view v;
    double s = 0;
    if (!a.Next(v)) return "--seconds needs a number of seconds";
    if (std::string error = ReadSeconds("--seconds", v, s); !error.empty()) return error;
    o.seconds = s;
    return {};
}

std::string ReadSeed(Options& o, Arguments& a) {
    std::string_view v;
    std::uint64_t n = 0;
    if (!a.Next(v)) return "--seed needs a number";
    // Zero is a valid seed, and the full unsigned 64-bit range is open; a minus sign fails the
    // parse.
    if (!ParseNumber(v, n)) return "--seed: '" + std::string(v) + "' is not a whole number from 0 up";
    o.seed = n;
    return {};
}

// Seconds since 1970 UTC, up to the year 9999.
std::string ReadWallClock(Options& o, Arguments& a) {
    std::string_view v;
    std::uint64_t n = 0;
    if (!a.Next(v)) return "--wall-clock needs a time in seconds since 1970";
    // Parsing as unsigned turns down negative times, and the upper bound lies far inside a long
    // long, so the cast below cannot change the value.
    if (!ParseNumber(v, n) || n > 253402300799ULL)
        return "--wall-clock: '" + std::string(v) + "' is not a time in seconds since 1970 (0 to 253402300799)";
    o.wallClock = static_cast<long long>(n);
    return {};
}

std::string ReadWindow(Options& o, Arguments& a) {
    std::string_view v;
    if (!a.Next(v)) return "--window needs a size such as 540x960";
    const std::size_t x = v.find('x');
    int w = 0, h = 0;
    // The text is cut at the first x: "540x960" gives "540" and "960". In "540x" the second part
    // is empty and in "540x960x2" it is "960x2", and ParseNumber refuses both. The missing x is
    // tested first because the two substr calls rely on its position.
    if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
        h < 64 || w > 16384 || h > 16384)
        return "--window: '" + std::string(v) + "' is not a size such as 540x960 (64 to 16384 pixels a side)";
    o.windowWidth = w;
    o.windowHeight = h;
    return {};
}

std::string ReadInsets(Options& o, Arguments& a) {
    std::string_view v;
    if (!a.Next(v)) return "--insets needs four numbers such as 47,0,34,0 (top, right, bottom, left)";
    std::array<int, 4> sides{};
    std::string_view rest = v;
    bool good = true;
    // Each pass takes one side off the front of `rest`. From "47,0,34,0" the first pass reads 47
    // and leaves "0,34,0", and the fourth reads the final 0.
    for (std::size_t i = 0; i < sides.size() && good; ++i) {
        const std::size_t comma = rest.find(',');
        const bool last = i + 1 == sides.size();
        // The last side must have no comma after it and the others must have one. "1,2,3" fails at
        // the third side, which lacks its comma, and "1,2,3,4,5" fails at the fourth, which still
        // has one.
        if (last != (comma == std::string_view::npos)) good = false;
        const std::string_view side = last ? rest : rest.substr(0, comma);
        good = good && ParseNumber(side, sides[i]) && sides[i] >= 0 && sides[i] <= 4096;
        // `good` guarantees that a comma was found here, so the cut starts just past a real
        // position.
        if (!last && good) rest = rest.substr(comma + 1);
    }
    if (!good)
        return "--insets: '" + std::string(v) +
               "' is not four whole numbers such as 47,0,34,0 (top, right, bottom, left; 0 to 4096)";
    o.insets = sides;
    return {};
}

std::string ReadPixelRatio(Options& o, Arguments& a) {
    std::string_view v;
    int n = 0;
    if (!a.Next(v)) return "--pixel-ratio needs a number of pixels to a point";
    if (!ParseNumber(v, n) || n < 1 || n > MAX_PIXEL_RATIO)
        return "--pixel-ratio: '" + std::string(v) + "' is not a whole number from 1 to " +
               std::to_string(MAX_PIXEL_RATIO);
    o.pixelRatio = n;
    return {};
}

std::string ReadWorldScale(Options& o, Arguments& a) {
    std::string_view v;
    double f = 0;
    if (!a.Next(v)) return "--world-scale needs a fraction of the window's pixels";
    // The range is written as a negated "inside" test so that NaN, which from_chars accepts as a
    // word, is refused: its comparisons are all false. The 0.25 in the message is typed out and
    // has to follow MIN_WORLD_SCALE.
    if (!ParseNumber(v, f) || !(f >= MIN_WORLD_SCALE && f <= 1))
        return "--world-scale: '" + std::string(v) + "' is not a number from 0.25 to 1";
    o.worldScale = f;
    return {};
}

std::string ReadScreenshotEvery(Options& o, Arguments& a) {
    std::string_view v;
    double s = 0;
    if (!a.Next(v)) return "--screenshot-every needs a number of seconds and a folder";
    if (std::string error = ReadSeconds("--screenshot-every", v, s); !error.empty()) return error;
    // The second Next reuses `v`, so the seconds have to be parsed before it runs. Both options
    // are stored only after the folder is known to be there, which keeps an interval from being
    // set without a place to write to.
    if (!a.Next(v) || v.empty()) return "--screenshot-every needs a folder after the seconds";
    o.screenshotEvery = s;
    o.screenshotDir = std::string(v);
    return {};
}

std::string ReadPanel(Options& o, Arguments& a) {
    std::string_view v;
    if (!a.Next(v)) return std::string("--panel needs a panel's name (") + PANEL_NAMES + ")";
    if (!IsPanelName(v)) return "--panel: '" + Printable(v) + "' is not a panel: give " + PANEL_NAMES;
    o.panel = std::string(v);
    return {};
}

std::string ReadKillAfter(Options& o, Arguments& a) {
    std::string_view v;
    if (!a.Next(v)) return "--kill-after needs a moment (" + std::string(KillAfter::NAMES) + ") and a number of frames";
    // Parse serves only as a test here; its result is dropped and the option keeps the word as
    // typed.
    if (!KillAfter::Parse(v)) return "--kill-after: '" + std::string(v) + "' is not a moment: give " + KillAfter::NAMES;
    o.killAfter = std::string(v);
    int frames = -1;
    if (!a.Next(v)) return "--kill-after needs a number of frames after the moment";
    // Zero is accepted, unlike for --frames and --levels, so the lower bound is tested as below 0.
    if (!ParseNumber(v, frames) || frames < 0 || frames > MAX_KILL_AFTER_FRAMES)
        return "--kill-after: '" + std::string(v) + "' is not a number of frames from 0 to " +
               std::to_string(MAX_KILL_AFTER_FRAMES);
    o.killAfterFrames = frames;
    return {};
}

// One flag: a switch sets `on`; a flag with one non-empty value keeps it in `text` and says
// `needs` when it is missing; any other reads its values with `read`.
struct Flag {
    // A row fills in exactly one of `on`, `text` and `read`. ReadFlag calls `read` without a test
    // when the other two are null, so a row with none of them would call a null pointer. A `text`
    // row must also have `needs`, since that pointer is turned into a string when the value is
    // missing.
    std::string_view name;
    bool Options::*on = nullptr;
    std::optional<std::string> Options::*text = nullptr;
    const char* needs = nullptr;
    std::string (*read)(Options&, Arguments&) = nullptr;
};

// Names are matched whole, so "--frames=5" is an unknown option and the value has to be the next
// argument. Both spellings of help set the same field; FlagName has to know of such a pair too, or
// giving both would not count as a repeat.
const Flag FLAGS[] = {
    {.name = "--help", .on = &Options::help},
    {.name = "-h", .on = &Options::help},
    {.name = "--headless", .on = &Options::headless},
    {.name = "--game-log", .on = &Options::gameLog},
    {.name = "--debug-keys", .on = &Options::debugKeys},
    {.name = "--check-content", .on = &Options::checkContent},
    {.name = "--bot", .on = &Options::bot},
    {.name = "--levels", .read = ReadLevels},
    {.name = "--frames", .read = ReadFrames},
    {.name = "--seconds", .read = ReadPlaySeconds},
    {.name = "--seed", .read = ReadSeed},
    {.name = "--wall-clock", .read = ReadWallClock},
    {.name = "--data-dir", .text = &Options::dataDir, .needs = "--data-dir needs a folder"},
    {.name = "--assets", .text = &Options::assetsDir, .needs = "--assets needs a folder"},
    {.name = "--window", .read = ReadWindow},
    {.name = "--insets", .read = ReadInsets},
    {.name = "--pixel-ratio", .read = ReadPixelRatio},
    {.name = "--world-scale", .read = ReadWorldScale},
    {.name = "--fullscreen", .on = &Options::fullscreen},
    {.name = "--screenshot", .text = &Options::screenshot, .needs = "--screenshot needs a file name"},
    {.name = "--screenshot-every", .read = ReadScreenshotEvery},
    {.name = "--icon", .text = &Options::icon, .needs = "--icon needs a file name"},
    {.name = "--demo-dir", .text = &Options::demoDir, .needs = "--demo-dir needs a folder"},
    {.name = "--record", .text = &Options::record, .needs = "--record needs a file name"},
    {.name = "--replay", .text = &Options::replay, .needs = "--replay needs a file name"},
    {.name = "--stats", .text = &Options::stats, .needs = "--stats needs a file name"},
    {.name = "--kill-after", .read = ReadKillAfter},
    {.name = "--panel", .read = ReadPanel},
};

std::string ReadFlag(std::string_view arg, Options& o, Arguments& a) {
    const auto flag = std::find_if(std::begin(FLAGS), std::end(FLAGS), [&](const Flag& f) { return f.name == arg; });
    if (flag == std::end(FLAGS)) return "unknown option '" + std::string(arg) + "'";
    // A switch takes no value and leaves the cursor alone. In "--headless 5" the 5 is therefore
    // read as a flag of its own and reported as unknown.
    if (flag->on) {
        o.*(flag->on) = true;
        return {};
    }
    std::string error;
    if (flag->text) {
        std::string_view v;
        // An empty argument counts as missing, so the file and folder options are never set to an
        // empty string from here.
        if (!a.Next(v) || v.empty())
            error = flag->needs;
        else
            o.*(flag->text) = std::string(v);
    } else {
        error = flag->read(o, a);
    }
    // `option` is set only when a value was due and a flag stood in its place. "--screenshot-every
    // 5 --headless" thus gives "--screenshot-every needs a folder after the seconds, not the
    // option '--headless'", followed by the hint about paths.
    if (!error.empty() && !a.option.empty())
        return error + ", not the option '" + std::string(a.option) +
               "' (a path that begins with dashes can be written ./" + std::string(a.option) + ")";
    return error;
}

// Flags that each parse but make no sense together.
std::string CheckCombination(const Options& o) {
    // The first clash found is the one reported, so a command line with several shows them one at
    // a time as they are put right.
    if (o.frames && o.seconds) return "--frames and --seconds cannot be used together";
    if (o.levels && !o.bot) return "--levels needs --bot";
    if (o.replay && (o.bot || o.seed || o.record))
        return "--replay plays the recorded input with the recorded seed: leave out --bot, --seed and --record";
    if (o.headless && (o.windowWidth || o.fullscreen || o.screenshot || o.screenshotEvery))
        return "--headless draws nothing: --window, --fullscreen and --screenshot need the window";
    if (o.headless && o.icon) return "--headless draws nothing: --icon needs the window";
    if (o.headless && (o.insets || o.pixelRatio))
        return "--headless draws nothing: --insets and --pixel-ratio need the window";
    if (o.headless && o.worldScale) return "--headless draws nothing: --world-scale needs the window";
    // ReadWindow sets width and height together, so testing the width is enough before both are
    // read. Each side is at most 16384 and the ratio at most MAX_PIXEL_RATIO by now. As an
    // example, 390x844 at ratio 3 is 1170x2532 and passes, while 5000 at ratio 4 is 20000 and is
    // refused.
    if (o.pixelRatio && o.windowWidth &&
        (*o.windowWidth * *o.pixelRatio > 16384 || *o.windowHeight * *o.pixelRatio > 16384))
        return "--pixel-ratio: the window would be more than 16384 pixels a side";
    return {};
}

}  // namespace

// Reading starts at index 0, so `args` must not include the program's own name. On an error the
// options read up to that point are still in the result, which makes `error` the field to look at
// first.
ParseResult ParseCommandLine(std::span<const char* const> args) {
    ParseResult result;
    // Every message leaves through here, so the readers can quote the typed text raw and have it
    // made printable in one place.
    auto fail = [&](const std::string& message) {
        result.error = Printable(message);
        return result;
    };
    // The views point into the argument strings themselves, which have to stay alive while this
    // runs.
    std::set<std::string_view> seen;
    // ReadFlag leaves the cursor on the last argument it used, and the loop's own step then moves
    // to the next flag. After "--screenshot-every 5 shots" it goes from "shots" to whatever
    // follows.
    for (Arguments a{args, 0, {}}; a.at < args.size(); ++a.at) {
        const std::string_view arg = args[a.at];
        if (std::string error = ReadFlag(arg, result.options, a); !error.empty()) return fail(error);
        // Two values for one flag leave the reader guessing which one counts, so neither does.
        if (!seen.insert(FlagName(arg)).second)
            return fail(std::string(FlagName(arg)) + " is given twice; give it once");
    }
    // Asking for help does not cut the parse short: an unknown option or a clash beside --help is
    // still returned as an error.
    if (std::string error = CheckCombination(result.options); !error.empty()) return fail(error);
    return result;
}

}  // namespace Hatchvale::App
