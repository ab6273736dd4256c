// The back-end contract refuses a back end that lacks a duty or gives one the wrong shape: the
// shapes below are the ones the back ends had before they shared a contract (an event pump that
// could not say the window closed, a sound out that needed to be told the pace each frame, a
// flush that needed the frame number), so none can come back unnoticed.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/runtime/Backend.h"

namespace {

using namespace engine;

struct VoidPump : HeadlessWindow {
    void PumpEvents(Input&) {}
};
struct PacedAudio {
    void Render(float, bool) {}
};
struct NumberedFlush {
    bool MayStep() const { return true; }
    void EndFrame(double, long long) {}
};
struct NotADevice {};

template <class W, class A, class H, class S, class C>
struct Parts {
    using Window = W;
    using Audio = A;
    using Haptics = H;
    using Storage = S;
    using Clock = C;
};
using Good = Parts<HeadlessWindow, HeadlessAudio, NullHapticDevice, StoreThreadStorage, SteadyClock>;

static_assert(Backend<Good>);
static_assert(Backend<HeadlessBackend>);
static_assert(!Backend<Parts<VoidPump, HeadlessAudio, NullHapticDevice, StoreThreadStorage, SteadyClock>>);
static_assert(!Backend<Parts<HeadlessWindow, PacedAudio, NullHapticDevice, StoreThreadStorage, SteadyClock>>);
static_assert(!Backend<Parts<HeadlessWindow, HeadlessAudio, NotADevice, StoreThreadStorage, SteadyClock>>);
static_assert(!Backend<Parts<HeadlessWindow, HeadlessAudio, NullHapticDevice, NumberedFlush, SteadyClock>>);
static_assert(!Backend<Parts<HeadlessWindow, HeadlessAudio, NullHapticDevice, StoreThreadStorage, NotADevice>>);
static_assert(!Backend<HeadlessWindow>);  // a window alone is not a back end

TEST(HeadlessBackend, ItsClockIsTheFramesRun) {
    FrameClock clock(0.25);
    EXPECT_EQ(clock.Seconds(), 0.0);
    for (int i = 0; i < 6; ++i) clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Seconds(), 1.5);
    HeadlessWindow window;
    Input input;
    EXPECT_TRUE(window.PumpEvents(input));  // nothing closes a headless run from inside
    EXPECT_EQ(input.Pushed().size(), 0u);
}

}  // namespace
