#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"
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

// One arrow at a time: while the first steps' hint points, the arrow at the screen's edge waits,
// even with a land it could point at off the screen; once the hint goes, it shows, clear of the
// counters and buttons.
TEST_F(ShippedJoystickHint, TheEdgeArrowWaitsForTheHintAndKeepsOffTheHud) {
    Balance("Wood").Add(500);
    PlayerAt({-40, 0, -40});  // far from every pad: what it can pay for is off the screen
    std::vector<UI_LandArrow*> arrows;
    engine->GetScene().FindAllActive(arrows);
    ASSERT_EQ(arrows.size(), 2u);
    auto shown = [&](int i) { return arrows[static_cast<std::size_t>(i)]->Shown(); };
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_FALSE(shown(0) && shown(1)) << "frame " << i;
    }
    EXPECT_TRUE(HintShown());
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 300}));
    Frame();
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, {270, 300}));
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_FALSE(HintShown());
    const int edge = shown(0) ? 0 : 1;
    ASSERT_TRUE(shown(edge)) << "the edge's arrow shows once the hint is gone";
    std::vector<engine::ScreenKeepOut*> areas(engine::ScreenKeepOut::All().begin(), engine::ScreenKeepOut::All().end());
    std::vector<engine::Image*> images;
    arrows[static_cast<std::size_t>(edge)]->Object().GetComponentsInChildren(images);
    ASSERT_FALSE(images.empty());
    const engine::Rect drawn = images.front()->GetComponent<engine::RectTransform>()->WorldRect();
    for (engine::ScreenKeepOut* area : areas) {
        const engine::Rect r = area->Rect()->WorldRect();
        const bool apart = drawn.x + drawn.width <= r.x + 1 || r.x + r.width <= drawn.x + 1 ||
                           drawn.y + drawn.height <= r.y + 1 || r.y + r.height <= drawn.y + 1;
        EXPECT_TRUE(apart) << area->Object().Name();
    }
}

}  // namespace
