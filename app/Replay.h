#pragma once
// A run's input, kept so the run can be played again: the seed, each frame's time step, and every
// input event with the frame it was pushed before. Played back into the input queue on a fresh
// save, a recording ends in the same state, which is what a bug report needs.
//
// The file is text, a record a line:
//   hatchvale replay 1
//   seed S
//   dt T            the time step of this and the following frames
//   e F TYPE ID X Y an event pushed before frame F
//   w F S O         the wall clock from frame F on: S seconds since 1970 UTC, O seconds of UTC offset
//   s F W H T R B L the screen from frame F on: W x H pixels, insets top, right, bottom, left
//                   (absent in older recordings: the headless screen, 540 x 960 without insets)
//   end N           the run stopped after N frames (absent when it was killed)
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/files/OutputFile.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Hatchvale::App {

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Creates the file and writes its head; an empty string, or what went wrong with which path.
    std::string Open(const std::filesystem::path& file, std::uint64_t seed);
    // The events pushed before frame `frame`, which steps `deltaTime` seconds.
    void Frame(long long frame, float deltaTime, std::span<const engine::InputEvent> events);
    // The wall clock frame `frame` sees; written only when it changed.
    void Clock(long long frame, engine::WallTime now);
    // The screen frame `frame` is laid out for (a phone's, in the browser); written only when it
    // changed, since touches only mean something on the screen they were made on.
    void Screen(long long frame, int width, int height, engine::ScreenInsets insets);
    // Writes the closing record; false when the file could not be written in full, with `error`
    // saying why.
    bool Close(long long frames, std::string& error);
    const std::filesystem::path& File() const { return _path; }

private:
    engine::OutputFile _file;
    std::filesystem::path _path;
    std::optional<float> _deltaTime;
    std::optional<engine::WallTime> _clock;
    struct Shape {
        int width = 0, height = 0;
        engine::ScreenInsets insets;
        bool operator==(const Shape&) const = default;
    };
    std::optional<Shape> _screen;
};

class ReplayPlayer {
public:
    struct Event {
        long long frame = 0;
        engine::InputEvent event;
    };
    struct Step {
        long long frame = 0;  // from this frame on
        float deltaTime = 0;
    };

    // A recording is a regular file of at most this many bytes (about 30 hours of play), with
    // no line longer than MAX_LINE.
    static constexpr unsigned long long MAX_REPLAY_BYTES = 128ull << 20;
    static constexpr std::size_t MAX_LINE = 200;

    // Reads the whole file; an empty string, or one line naming the file, the line and the fault
    // (quoting at most a short, escaped excerpt of what the file holds).
    std::string Load(const std::filesystem::path& file);
    std::uint64_t Seed() const { return _seed; }
    // How many frames the recording covers.
    long long Frames() const { return _frames; }
    // Pushes frame `frame`'s events into `input` and gives its time step.
    float Frame(long long frame, engine::Input& input);
    // The recorded wall clock of frame `frame` (call after Frame), or none in a recording that has none.
    std::optional<engine::WallTime> Clock(long long frame);
    // The recorded screen of frame `frame` (call after Frame): its size and insets, or none in a
    // recording that has none.
    struct Shape {
        int width = 0, height = 0;
        engine::ScreenInsets insets;
    };
    std::optional<Shape> Screen(long long frame);

private:
    static std::string BeyondReach(long long frame);

    std::uint64_t _seed = 0;
    long long _frames = 0;
    std::vector<Event> _events;
    std::vector<Step> _steps;
    struct ClockRecord {
        long long frame = 0;
        engine::WallTime time;
    };
    std::vector<ClockRecord> _clocks;
    std::size_t _nextClock = 0;
    std::optional<engine::WallTime> _clock;
    struct ScreenRecord {
        long long frame = 0;
        Shape shape;
    };
    std::vector<ScreenRecord> _screens;
    std::size_t _nextScreen = 0;
    std::optional<Shape> _screen;
    std::size_t _nextEvent = 0;
    std::size_t _nextStep = 0;
    float _deltaTime = 0;
};

}  // namespace Hatchvale::App
