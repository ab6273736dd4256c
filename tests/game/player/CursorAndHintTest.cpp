#include <gtest/gtest.h>

#include "game/player/UI_Cursor.h"
#include "game/flow/UI_JoystickTutorial.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using namespace PlayerTests;
using engine::Vec2;
using engine::Vec3;

struct CursorAndHint : PlayerScene {
    CursorAndHint() {
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& marker = scene.CreateObject("Cursor");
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

}  // namespace
