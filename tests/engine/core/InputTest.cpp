/*
 * Pushes raw input events and reads the state they lead to, frame by frame. Events wait until
 * BeginFrame takes them in, and the getters then describe that one frame. A press and its release
 * pushed together are spread over two frames, so that a quick tap is not lost.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

TEST(Input, TouchPhasesAreEachSeenAtLeastOnce) {
    Input input;
    input.Push(InputEvent::Touch(InputEventType::TouchDown, 0, {10, 10}));
    input.Push(InputEvent::Touch(InputEventType::TouchMove, 0, {20, 15}));
    input.Push(InputEvent::Touch(InputEventType::TouchUp, 0, {20, 15}));
    // Down and move merge into one Began touch that already stands at the moved position, {20,
    // 15}.
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{20, 15}));
    input.BeginFrame();  // the release waited for this frame
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, HeldTouchTurnsStationaryThenMoved) {
    Input input;
    input.Push(InputEvent::Touch(InputEventType::TouchDown, 3, {0, 0}));
    input.BeginFrame();
    input.BeginFrame();
    // The argument is a place in the list of current touches, not the finger's id, which is 3
    // here.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.Push(InputEvent::Touch(InputEventType::TouchMove, 3, {5, 0}));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{5, 0}));
}

TEST(Input, MouseAndKeysHaveDownHeldUp) {
    Input input;
    input.Push(InputEvent::Mouse(InputEventType::MouseDown, 0, {4, 5}));
    input.Push(InputEvent::Mouse(InputEventType::MouseUp, 0, {4, 5}));
    input.Push(InputEvent::KeyEvent(InputEventType::KeyDown, Key::F1));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetKeyDown(Key::F1));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    // Down holds for one frame only, while GetKey stays true because no KeyUp was pushed.
    EXPECT_FALSE(input.GetKeyDown(Key::F1));
    EXPECT_TRUE(input.GetKey(Key::F1));
}

}  // namespace
