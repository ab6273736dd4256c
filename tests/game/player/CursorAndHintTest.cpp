/*
 * Feeds touches and mouse events into a scene and checks when the on-screen marker and the
 * joystick hint appear. The fixture adds both to the shared player scene, each with a separate
 * visuals object that is switched on and off. The hint goes at the first touch and stays away; the
 * marker shows while the pointer is down and takes its position, unless it is limited to the
 * mouse.
 */
#include <gtest/gtest.h>

#include "game/player/UI_Cursor.h"
#include "game/flow/UI_JoystickTutorial.h"
#include "game/persistence/SaveManager.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using namespace PlayerTests;
using engine::Vec2;
using engine::Vec3;

struct CursorAndHint : PlayerScene {
    CursorAndHint() {
        engine::Scene::BuildScope build(scene);
        scene.CreateObject("Services").AddComponent<Hatchvale::SaveManager>();  // the hint is shown once a save
        engine::SceneObject& marker = scene.CreateObject("Cursor");
        // A child of the marker, so it moves with the marker, and the component's own object stays
        // active to notice the next touch while its look is hidden.
        visuals = &scene.CreateObject("Look", &marker);
        cursor = &marker.AddComponent<Hatchvale::UI_Cursor>();
        cursor->SetVisuals(visuals);
        hint = &scene.CreateObject("Hint");
        scene.CreateObject("Tutorial").AddComponent<Hatchvale::UI_JoystickTutorial>().SetVisuals(hint);
    }
    engine::SceneObject* visuals = nullptr;
    engine::SceneObject* hint = nullptr;
    Hatchvale::UI_Cursor* cursor = nullptr;
};

// A tap on a button does not steer, but the hint still goes and the marker still shows.
TEST_F(CursorAndHint, ATapOnAButtonHidesTheHintAndShowsTheMarkerUnderTheFinger) {
    EXPECT_FALSE(visuals->ActiveSelf());
    Frame();
    EXPECT_TRUE(hint->ActiveSelf());

    Down({40, 60});
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(visuals->ActiveSelf());
    EXPECT_EQ(cursor->GetTransform().Position(), (Vec3{40, 60, 0}));
    Move({300, 500});
    EXPECT_EQ(cursor->GetTransform().Position(), (Vec3{300, 500, 0}));
    Up({300, 500});
    EXPECT_FALSE(visuals->ActiveSelf());

    Down({270, 480});
    EXPECT_FALSE(hint->ActiveSelf());  // never shown again
}

// The game's marker follows the mouse and shows nothing for a finger.
TEST_F(CursorAndHint, AMouseOnlyMarkerShowsForTheMouseAndNotForAFinger) {
    // A finger alone is tried first and lifted again, so the mouse part below starts with nothing
    // pressed.
    cursor->SetMouseOnly(true);
    Down({40, 60});
    EXPECT_FALSE(visuals->ActiveSelf()) << "a finger";
    Up({40, 60});
    auto mouse = [&](engine::InputEventType type, Vec2 at) {
        // Both events go in before the one frame, so the marker has to pick the mouse out of a
        // frame that also holds a touch.
        engine::Input::Main().Push(engine::InputEvent::Mouse(type, 0, at));
        // The desktop reports the primary button as the first finger too.
        engine::Input::Main().Push(
            engine::InputEvent::Touch(type == engine::InputEventType::MouseDown ? engine::InputEventType::TouchDown
                                      : type == engine::InputEventType::MouseUp ? engine::InputEventType::TouchUp
                                                                                : engine::InputEventType::TouchMove,
                                      0, at));
        Frame();
    };
    mouse(engine::InputEventType::MouseDown, {100, 200});
    EXPECT_TRUE(visuals->ActiveSelf());
    EXPECT_EQ(cursor->GetTransform().Position(), (Vec3{100, 200, 0}));
    mouse(engine::InputEventType::MouseMove, {150, 260});
    EXPECT_EQ(cursor->GetTransform().Position(), (Vec3{150, 260, 0}));
    mouse(engine::InputEventType::MouseUp, {150, 260});
    EXPECT_FALSE(visuals->ActiveSelf());
}

}  // namespace
