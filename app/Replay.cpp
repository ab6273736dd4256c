/*
 * Writes a run's input to a text file and reads it back for playing. The recorder goes through
 * Open, one Frame per game frame, and Close; the player loads and checks the whole file first,
 * then hands it out through Frame. Both sides keep frame numbers in rising order, which lets the
 * player walk its two lists with cursors that only move forward. Time steps are stored only when
 * they change, so a quiet frame takes no space.
 */
#include "app/Replay.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Hatchvale::App {

namespace {

// Open writes it and Load compares the whole first line with it, so changing it makes Load refuse
// the recordings made before.
constexpr const char* HEAD = "hatchvale replay 1";
// Load refuses event types above this, so a type added to the enum after KeyUp has to move the
// bound.
constexpr int LAST_TYPE = static_cast<int>(engine::InputEventType::KeyUp);

}  // namespace

ReplayRecorder::~ReplayRecorder() {
    // A recorder destroyed without Close leaves a file with no end record, which Load accepts.
    if (_file) std::fclose(_file);
}

std::string ReplayRecorder::Open(const std::filesystem::path& file, std::uint64_t seed) {
    _path = file;
    _file = std::fopen(file.string().c_str(), "w");
    if (!_file) return "cannot write the replay " + file.string() + ": " + std::strerror(errno);
    std::fprintf(_file, "%s\nseed %llu\n", HEAD, static_cast<unsigned long long>(seed));
    // Puts the seed on file at once, so a run killed before its first event still leaves it.
    std::fflush(_file);
    return {};
}

void ReplayRecorder::Frame(long long frame, float deltaTime, std::span<const engine::InputEvent> events) {
    if (!_file) return;
    // The first call finds no earlier step and so always writes one, which Load demands for frame
    // 0. At a steady step that single record covers the whole run.
    if (!_deltaTime || *_deltaTime != deltaTime) {
        _deltaTime = deltaTime;
        // Nine significant digits give back the same float.
        std::fprintf(_file, "dt %lld %.9g\n", frame, static_cast<double>(deltaTime));
    }
    for (const engine::InputEvent& e : events)
        std::fprintf(_file, "e %lld %d %d %.9g %.9g\n", frame, static_cast<int>(e.type), e.id, static_cast<double>(e.position.x),
                     static_cast<double>(e.position.y));
    // A killed run keeps what it played up to its last frame.
    if (!events.empty()) std::fflush(_file);
}

bool ReplayRecorder::Close(long long frames) {
    if (!_file) return false;
    std::fprintf(_file, "end %lld\n", frames);
    // Asked before fclose, after which the stream may not be touched. Closing flushes what is left
    // and can fail too, so both results count.
    const bool ok = std::ferror(_file) == 0;
    const bool closed = std::fclose(_file) == 0;
    // Keeps the destructor from closing the file twice, and makes a second Close return false.
    _file = nullptr;
    return ok && closed;
}

std::string ReplayPlayer::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return "cannot read the replay " + file.string() + ": " + std::strerror(errno);
    auto fault = [&](int line, const std::string& what) {
        return "the replay " + file.string() + ", line " + std::to_string(line) + ": " + what;
    };
    std::string text;
    int line = 0;
    bool head = false, seed = false;
    long long last = -1;  // frames come in order
    std::optional<long long> end;
    while (std::getline(in, text)) {
        ++line;
        if (!head) {
            if (text != HEAD) return fault(line, "not a Hatchvale replay (it should begin with \"" + std::string(HEAD) + "\")");
            head = true;
            continue;
        }
        if (end) return fault(line, "something follows the end record");
        std::istringstream fields(text);
        std::string kind;
        fields >> kind;
        if (kind == "seed") {
            unsigned long long value = 0;
            if (!(fields >> value)) return fault(line, "the seed is not a number");
            _seed = value;
            seed = true;
        } else if (kind == "dt") {
            Step step;
            // A frame may equal the last one, since a step and several events can share it, but
            // may not go back. A step of exactly 1 s is accepted, 0 is not.
            if (!(fields >> step.frame >> step.deltaTime) || step.frame < last || !(step.deltaTime > 0) || step.deltaTime > 1)
                return fault(line, "a time step needs a frame in order and a step between 0 and 1 s");
            last = step.frame;
            _steps.push_back(step);
        } else if (kind == "e") {
            Event event;
            int type = 0;
            if (!(fields >> event.frame >> type >> event.event.id >> event.event.position.x >> event.event.position.y))
                return fault(line, "an event needs a frame, a type, an id and a position");
            if (event.frame < last || type < 0 || type > LAST_TYPE) return fault(line, "an event out of order or of no known type");
            event.event.type = static_cast<engine::InputEventType>(type);
            last = event.frame;
            _events.push_back(event);
        } else if (kind == "end") {
            long long frames = 0;
            // Frames count from 0, so a last record at frame 5 needs an end of at least 6. It may
            // be larger, since quiet frames leave no record.
            if (!(fields >> frames) || frames < last + 1) return fault(line, "the end record needs the number of frames played");
            end = frames;
        } else {
            return fault(line, "unknown record \"" + kind + "\"");
        }
        std::string rest;
        // Trailing spaces pass, as reading a word skips them; only a further field is refused.
        if (fields >> rest) return fault(line, "more fields than the record has");
    }
    if (!head) return fault(line, "the file is empty");
    if (!seed) return fault(line, "no seed record");
    // Without a step at frame 0 the first frames would be played with a step of 0.
    if (_steps.empty() || _steps.front().frame != 0) return fault(line, "no time step for the first frame");
    // With no end record the run is taken to stop at its last recorded frame: a last record at
    // frame 41 gives 42 frames.
    _frames = end ? *end : last + 1;
    return {};
}

// Call with rising frame numbers, as the cursors do not go back. A step holds until the next one:
// with steps at frames 0 and 100, frame 50 gets the first. Events are pushed in file order, each
// once.
float ReplayPlayer::Frame(long long frame, engine::Input& input) {
    while (_nextStep < _steps.size() && _steps[_nextStep].frame <= frame) _deltaTime = _steps[_nextStep++].deltaTime;
    while (_nextEvent < _events.size() && _events[_nextEvent].frame <= frame) input.Push(_events[_nextEvent++].event);
    return _deltaTime;
}

}  // namespace Hatchvale::App
