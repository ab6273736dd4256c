#pragma once
// The back end of a run without a window: tests, simulation, the autoplayer's balancing and the
// soak. It has no display, no sound card and no input of its own (the autoplayer or a replay
// pushes what a finger would), and its clock is the frames themselves, each a fixed step, so a
// run comes out the same on any machine. The smallest back end there is: the place to start from
// for a new one (engine/runtime/Backend.h says what each duty means).
#include <string>
#include <vector>

#include "engine/haptics/NullHapticDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Backend.h"

namespace engine {

// engine::Screen keeps its own size (540 x 960 unless a caller sets another); nothing is drawn.
class HeadlessWindow {
public:
    bool PumpEvents(Input& /*input*/) { return true; }
    int Width() const { return Screen::Width(); }
    int Height() const { return Screen::Height(); }
    std::string Description() const { return "headless"; }
    void Draw(const std::vector<std::string>& /*overlay*/) {}
    void Present() {}
};

// The main mixer still keeps time for every voice (a sound's end is heard by the game), but no
// sample is made.
struct HeadlessAudio {
    void Render(float /*frameSeconds*/) {}
};

// A clock that moves only as frames are run, by the fixed step of each.
class FrameClock {
public:
    explicit FrameClock(double step) : _step(step) {}
    void Tick() { ++_frames; }
    double Step() const { return _step; }
    double Seconds() const { return static_cast<double>(_frames) * _step; }

private:
    double _step;
    long long _frames = 0;
};

struct HeadlessBackend {
    using Window = HeadlessWindow;
    using Audio = HeadlessAudio;
    using Haptics = NullHapticDevice;
    using Storage = StoreThreadStorage;
    using Clock = FrameClock;
};
static_assert(Backend<HeadlessBackend>);

}  // namespace engine
