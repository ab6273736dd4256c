/*
 * Feeds scripted events to the main input and compares what a pointer device reports after each
 * frame: tapped, holding, released and position. The devices need no update call of their own,
 * since they are read right after the input has begun its frame. The two differ on the frame of
 * the press, when the mouse already counts as held and the touch does not.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/run/Run.h"
#include "game/player/Device.h"
#include "game/player/MousePointerDevice.h"
#include "game/player/TouchPointerDevice.h"

namespace {

using namespace Hatchvale;
using engine::InputEvent;
using engine::InputEventType;
using engine::Vec2;

// The expectations fill this by position, so reordering the flags would silently change their
// meaning.
struct Seen {
    bool tapped, holding, released;
    Vec2 position;
};

Seen Read(const IPointerDevice& device) {
    return {device.Tapped(), device.Holding(), device.Released(), device.Position()};
}

void ExpectSeen(const Seen& actual, const Seen& expected, int frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(actual.tapped, expected.tapped);
    EXPECT_EQ(actual.holding, expected.holding);
    EXPECT_EQ(actual.released, expected.released);
    EXPECT_EQ(actual.position, expected.position);
}

struct PointerDeviceTest : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    // Pushes the events of one frame and turns them into that frame's state.
    void Frame(std::initializer_list<InputEvent> events) {
        // All the events go in before the frame begins, so several of them can land in the same
        // one.
        for (const InputEvent& e : events) engine::Input::Main().Push(e);
        engine::Input::Main().BeginFrame();
    }
};

TEST_F(PointerDeviceTest, TouchReportsTheFirstFingerOnlyAndHoldsFromTheNextFrame) {
    TouchPointerDevice touch;
    ExpectSeen(Read(touch), {false, false, false, {}}, 0);

    const Vec2 a{10, 20}, b{30, 40}, far{500, 500};
    Frame({InputEvent::Touch(InputEventType::TouchDown, 7, a)});
    ExpectSeen(Read(touch), {true, false, false, a}, 1);
    Frame({InputEvent::Touch(InputEventType::TouchDown, 8, far)});  // a second finger
    ExpectSeen(Read(touch), {false, true, false, a}, 2);
    // Finger 8 moves to where finger 7 was. A device that mixed up the fingers, or kept the old
    // position, would report a instead of b.
    Frame({InputEvent::Touch(InputEventType::TouchMove, 7, b), InputEvent::Touch(InputEventType::TouchMove, 8, a)});
    ExpectSeen(Read(touch), {false, true, false, b}, 3);
    // A cancelled touch counts as a release and still carries its position.
    Frame({InputEvent::Touch(InputEventType::TouchCancel, 7, b)});
    ExpectSeen(Read(touch), {false, false, true, b}, 4);
}

TEST_F(PointerDeviceTest, MouseReportsPressAndHoldInTheSameFrame) {
    MousePointerDevice mouse;
    const Vec2 a{10, 20}, b{30, 40};
    Frame({InputEvent::Mouse(InputEventType::MouseDown, MousePointerDevice::Key, a)});
    ExpectSeen(Read(mouse), {true, true, false, a}, 1);
    Frame({InputEvent::Mouse(InputEventType::MouseMove, 0, b)});
    ExpectSeen(Read(mouse), {false, true, false, b}, 2);
    Frame({InputEvent::Mouse(InputEventType::MouseUp, MousePointerDevice::Key, b)});
    ExpectSeen(Read(mouse), {false, false, true, b}, 3);
    // Another button sets none of the flags, yet the position follows the event.
    Frame({InputEvent::Mouse(InputEventType::MouseDown, 1, a)});  // not the primary button
    ExpectSeen(Read(mouse), {false, false, false, a}, 4);
}

TEST_F(PointerDeviceTest, TheGamesPointerIsTheTouchScreenAndStaysTheSame) {
    // The second call must return the same object, so callers may keep the reference.
    IPointerDevice& pointer = Device::Pointer();
    EXPECT_NE(dynamic_cast<TouchPointerDevice*>(&pointer), nullptr);
    EXPECT_EQ(&Device::Pointer(), &pointer);
}

}  // namespace
