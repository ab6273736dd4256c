#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/player/UI_JoystickTutorial.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

struct ShippedJoystickHint : Testing::MainSceneGame {
    bool HintShown() {
        auto* hint = engine->GetScene().FindFirstActive<UI_JoystickTutorial>();
        engine::SceneObject* visuals = hint ? hint->Object().GetTransform().Children().empty()
                                                  ? nullptr
                                                  : &hint->Object().GetTransform().Children().front()->Object()
                                            : nullptr;
        return visuals && visuals->ActiveInHierarchy();
    }
};

TEST_F(ShippedJoystickHint, ShowsAtTheStartAndGoesAtTheFirstTapForGood) {
    Frame();
    EXPECT_TRUE(HintShown());
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 300}));
    Frame();
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, {270, 300}));
    Frame();
    EXPECT_FALSE(HintShown());
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(HintShown());
}

}  // namespace
