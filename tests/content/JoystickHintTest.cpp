#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/UI_JoystickTutorial.h"
#include "game/flow/UI_LandArrow.h"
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

// The hint's arrow stands by the player and points at the pad of the cheapest land for sale: on the
// first level the 10-Wood land below the instant land, not the 100-Wood lands beside the start.
TEST_F(ShippedJoystickHint, ItsArrowPointsAtTheCheapestLandsPad) {
    Frame();
    auto* arrow = engine->GetScene().FindFirstActive<UI_LandArrow>();
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->HasTarget());
    EXPECT_NEAR(arrow->Target().x, 2.5f, 1e-3f);
    EXPECT_NEAR(arrow->Target().z, 0.6f, 1e-3f);
}

}  // namespace
