/*
 * Writes a run's input as lines of text and reads such a file back for playing. The recorder
 * appends a record as things happen: an event when it is pushed, a time step, clock or screen only
 * when it differs from the last one written. On the other side Load checks the whole file and
 * sorts its records into four lists, each in frame order. Frame, Clock and Screen then walk those
 * lists, each with a cursor that only moves forward, so frames have to be asked for in rising
 * order. Load appends to the lists and leaves the cursors alone, so a player takes one file.
 */
#include "app/Replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/files/PathProblem.h"

namespace Hatchvale::App {

namespace {

// Written by the recorder and compared by the player, so a change here makes the player refuse
// recordings that begin with the old text.
constexpr const char* HEAD = "hatchvale replay 1";
// Event types are stored as their numbers. A type placed after KeyUp would be recorded but refused
// on loading until this bound moves, and reordering the types changes what existing recordings
// mean.
constexpr int LAST_TYPE = static_cast<int>(engine::InputEventType::KeyUp);
// The message for a bad screen record spells this number out, so the two change together.
constexpr int MAX_SCREEN_SIDE = 16384;
using engine::ScreenInsets;

}  // namespace

std::string ReplayRecorder::Open(const std::filesystem::path& file, std::uint64_t seed) {
    _path = file;
    std::string error;
    if (!_file.Open(file, error)) return "cannot write the replay: " + error;
    _file.Printf("%s\nseed %llu\n", HEAD, static_cast<unsigned long long>(seed));
    // Sends the head and seed out now instead of leaving them to wait for the first frame with
    // events.
    _file.Flush();
    return {};
}

// Does nothing while no file is open. A step is written only when it differs from the last: frames
// 0 to 6 at 0.5 s and frame 7 at 0.25 s give just "dt 0 0.5" and "dt 7 0.25".
void ReplayRecorder::Frame(long long frame, float deltaTime, std::span<const engine::InputEvent> events) {
    if (!_file.IsOpen()) return;
    if (!_deltaTime || *_deltaTime != deltaTime) {
        _deltaTime = deltaTime;
        // Nine significant digits give back the same float.
        _file.Printf("dt %lld %.9g\n", frame, static_cast<double>(deltaTime));
    }
    for (const engine::InputEvent& e : events)
        _file.Printf("e %lld %d %d %.9g %.9g\n", frame, static_cast<int>(e.type), e.id,
                     static_cast<double>(e.position.x), static_cast<double>(e.position.y));
    // A killed run keeps what it played up to its last frame.
    if (!events.empty()) _file.Flush();
}

void ReplayRecorder::Clock(long long frame, engine::WallTime now) {
    if (!_file.IsOpen() || (_clock && *_clock == now)) return;
    _clock = now;
    _file.Printf("w %lld %lld %d\n", frame, now.seconds, now.utcOffset);
}

// Size and insets count as one value: a change in one of the six numbers writes them all again.
// Load reads the insets in this same order, top, right, bottom, left.
void ReplayRecorder::Screen(long long frame, int width, int height, engine::ScreenInsets insets) {
    const Shape shape{width, height, insets};
    if (!_file.IsOpen() || (_screen && *_screen == shape)) return;
    _screen = shape;
    _file.Printf("s %lld %d %d %.9g %.9g %.9g %.9g\n", frame, width, height, static_cast<double>(insets.top),
                 static_cast<double>(insets.right), static_cast<double>(insets.bottom),
                 static_cast<double>(insets.left));
}

// The number is a count, not the last frame's index: a run whose last frame was 9 closes with "end
// 10".
bool ReplayRecorder::Close(long long frames, std::string& error) {
    _file.Printf("end %lld\n", frames);
    return _file.Close(error);
}

namespace {

// A part of the file quoted in a message: short, and with every byte that is not plain printable
// text shown as an escape, so that the message stays one line whatever the file holds.
std::string Excerpt(std::string_view text) {
    // Counts bytes of the text, not characters shown. An escaped byte takes four characters, so an
    // excerpt is at most 24 * 4 + 3 = 99 long.
    constexpr std::size_t SHOWN = 24;
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < SHOWN; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative, and the format below would
        // print it as eight hex digits instead of two.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += static_cast<char>(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        }
    }
    if (text.size() > SHOWN) shown += "...";
    return shown;
}

// Succeeds only with exactly `size` bytes. One read may give fewer, so it goes on from where the
// last one stopped, and a call interrupted by a signal is repeated. The end of the file counts as
// failure but sets no errno, which is why the caller falls back to EIO.
bool ReadAll(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, into, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A frame a run can reach: a larger one is no recording of this game (and would overflow the
// frame arithmetic).
bool Reachable(long long frame) { return frame >= 0 && frame <= MAX_FRAMES; }

}  // namespace

// Stops at the first fault and returns its message. Records from the lines before it stay in the
// lists, so a player whose Load failed is not to be played.
std::string ReplayPlayer::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    auto fault = [&](int line, const std::string& what) {
        return "the replay " + name + ", line " + std::to_string(line) + ": " + what;
    };
    // A FIFO would wait for a writer for good and a device never ends: only a regular file of a
    // recording's size is read. Opened without blocking, then looked at through the descriptor,
    // so what is read is what was looked at.
    if (std::string what = engine::NotAFile(file); !what.empty())
        return "cannot read the replay " + name + ": it is " + what + ", not a file";
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot read the replay " + name + ": " + std::strerror(errno);
    // Closes the descriptor on each of the many returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return "cannot read the replay " + name + ": " + std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "cannot read the replay " + name + ": it is not a regular file";
    if (info.st_size == 0) return fault(0, "the file is empty");
    // Checked before the buffer is made, so this also bounds the memory the file can claim.
    if (static_cast<unsigned long long>(info.st_size) > MAX_REPLAY_BYTES)
        return "the replay " + name + " is " + std::to_string(info.st_size >> 20) + " MB; a recording is at most " +
               std::to_string(MAX_REPLAY_BYTES >> 20) + " MB";
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    // The head first: a file that is no recording is not read any further.
    const std::size_t head = std::min(text.size(), std::strlen(HEAD) + 1);
    if (!ReadAll(fd, text.data(), head))
        return "cannot read the replay " + name + ": " + std::strerror(errno ? errno : EIO);
    // The byte after the head must end the line, so "hatchvale replay 12" is refused although it
    // begins with HEAD. A file shorter than HEAD fails the comparison; one that is exactly HEAD
    // passes here and fails later for want of a seed.
    if (text.compare(0, std::strlen(HEAD), HEAD) != 0 ||
        (head > std::strlen(HEAD) && text[std::strlen(HEAD)] != '\n' && text[std::strlen(HEAD)] != '\r'))
        return fault(1, "not a Hatchvale replay (it should begin with \"" + std::string(HEAD) + "\")");
    if (!ReadAll(fd, text.data() + head, text.size() - head))
        return "cannot read the replay " + name + ": it changed while it was read";

    int line = 0;
    bool seed = false;
    // Shared by all the kinds of record, which may repeat a frame but not go back. Starting at -1
    // lets frame 0 come first; a frame of -1 would pass the order test too, and is left to
    // Reachable.
    long long last = -1;  // frames come in order
    std::optional<long long> end;
    std::string_view rest = text;
    while (!rest.empty()) {
        // A last line without a newline is still read, and a newline at the very end starts no
        // further line.
        const std::size_t cut = rest.find('\n');
        std::string_view record = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        ++line;
        // Lines ended with CR LF read the same as those ended with LF.
        if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
        if (record.size() > MAX_LINE) return fault(line, "longer than any record (" + Excerpt(record) + ")");
        if (line == 1) continue;  // the head, checked above
        if (end) return fault(line, "something follows the end record");
        std::istringstream fields{std::string(record)};
        std::string kind;
        fields >> kind;
        if (kind == "seed") {
            unsigned long long value = 0;
            if (!(fields >> value)) return fault(line, "the seed is not a number");
            _seed = value;
            seed = true;
        } else if (kind == "dt") {
            Step step;
            // Written as !(x > 0) so that a NaN is refused as well. A step of exactly 1 s passes,
            // one of 0 does not.
            if (!(fields >> step.frame >> step.deltaTime) || step.frame < last || !(step.deltaTime > 0) ||
                step.deltaTime > 1)
                return fault(line, "a time step needs a frame in order and a step between 0 and 1 s");
            if (!Reachable(step.frame)) return fault(line, BeyondReach(step.frame));
            last = step.frame;
            _steps.push_back(step);
        } else if (kind == "e") {
            Event event;
            int type = 0;
            if (!(fields >> event.frame >> type >> event.event.id >> event.event.position.x >> event.event.position.y))
                return fault(line, "an event needs a frame, a type, an id and a position");
            if (!Reachable(event.frame)) return fault(line, BeyondReach(event.frame));
            // The number is checked while it is still an int; past this point the cast takes it as
            // it is.
            if (event.frame < last || type < 0 || type > LAST_TYPE)
                return fault(line, "an event out of order or of no known type");
            event.event.type = static_cast<engine::InputEventType>(type);
            last = event.frame;
            _events.push_back(event);
        } else if (kind == "w") {
            ClockRecord clock;
            if (!(fields >> clock.frame >> clock.time.seconds >> clock.time.utcOffset) || clock.frame < last ||
                clock.time.utcOffset < -86400 || clock.time.utcOffset > 86400)
                return fault(line,
                             "a wall clock needs a frame in order, seconds since 1970 and a UTC offset within a day");
            if (!Reachable(clock.frame)) return fault(line, BeyondReach(clock.frame));
            last = clock.frame;
            _clocks.push_back(clock);
        } else if (kind == "s") {
            ScreenRecord screen;
            ScreenInsets& in = screen.shape.insets;
            const auto inset = [&](float v) { return v >= 0 && v <= MAX_SCREEN_SIDE; };
            if (!(fields >> screen.frame >> screen.shape.width >> screen.shape.height >> in.top >> in.right >>
                  in.bottom >> in.left) ||
                screen.frame < last || screen.shape.width < 1 || screen.shape.height < 1 ||
                screen.shape.width > MAX_SCREEN_SIDE || screen.shape.height > MAX_SCREEN_SIDE || !inset(in.top) ||
                !inset(in.right) || !inset(in.bottom) || !inset(in.left))
                return fault(
                    line,
                    "a screen needs a frame in order, a size of 1 to 16384 pixels a side and four insets within it");
            if (!Reachable(screen.frame)) return fault(line, BeyondReach(screen.frame));
            last = screen.frame;
            _screens.push_back(screen);
        } else if (kind == "end") {
            long long frames = 0;
            // After a record for frame 41 at least 42 frames were played, so "end 41" is refused.
            // The sum cannot overflow, since `last` has passed Reachable.
            if (!(fields >> frames) || frames < last + 1)
                return fault(line, "the end record needs the number of frames played");
            if (!Reachable(frames)) return fault(line, BeyondReach(frames));
            end = frames;
        } else {
            // A blank line ends up here too, with an empty kind.
            return fault(line, "unknown record \"" + Excerpt(kind) + "\"");
        }
        // A word left over means the line is not the record it was read as, for instance "dt 0 0.5
        // 7".
        std::string more;
        if (fields >> more) return fault(line, "more fields than the record has");
    }
    if (!seed) return fault(line, "no seed record");
    // Without a step at frame 0, Frame would give the first frames the initial step of 0.
    if (_steps.empty() || _steps.front().frame != 0) return fault(line, "no time step for the first frame");
    // A killed run has no end record and counts up to its last record: one at frame 41 makes 42
    // frames. Frames played after it without a record are not known.
    _frames = end ? *end : last + 1;
    return {};
}

std::string ReplayPlayer::BeyondReach(long long frame) {
    return "frame " + std::to_string(frame) + " is beyond the longest run a recording can hold (" +
           std::to_string(MAX_FRAMES) + " frames)";
}

// Takes every record due by `frame` and keeps the latest. With records at frames 0 and 50, frame
// 49 still gets the first and frame 50 the second.
std::optional<engine::WallTime> ReplayPlayer::Clock(long long frame) {
    while (_nextClock < _clocks.size() && _clocks[_nextClock].frame <= frame) _clock = _clocks[_nextClock++].time;
    return _clock;
}

std::optional<ReplayPlayer::Shape> ReplayPlayer::Screen(long long frame) {
    while (_nextScreen < _screens.size() && _screens[_nextScreen].frame <= frame)
        _screen = _screens[_nextScreen++].shape;
    return _screen;
}

// Events due are pushed once, in the file's order, including those of frames that were passed
// over. A second call for the same frame pushes nothing and returns the same step.
float ReplayPlayer::Frame(long long frame, engine::Input& input) {
    while (_nextStep < _steps.size() && _steps[_nextStep].frame <= frame) _deltaTime = _steps[_nextStep++].deltaTime;
    while (_nextEvent < _events.size() && _events[_nextEvent].frame <= frame) input.Push(_events[_nextEvent++].event);
    return _deltaTime;
}

}  // namespace Hatchvale::App
