// Phones of every shape: the HUD's canvas on a tall phone and on its side, and the safe area a
// notch and a home bar leave.
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UiTests::UiScene;

namespace {

// Never narrower than the reference: a tall phone fits 540 units across; the same phone on its
// side keeps the blended factor, so its text is at least as large as upright.
TEST(CanvasScaler, KeepingTheReferenceWidthFitsATallPhoneAndLeavesLandscapeTextAsLarge) {
    const Vec2 reference{540, 960};
    const float upright = CanvasScaler::FactorFor(reference, 0.5f, 1170, 2532, true);
    const float turned = CanvasScaler::FactorFor(reference, 0.5f, 2532, 1170, true);
    EXPECT_NEAR(1170 / upright, 540, 1e-2f);
    EXPECT_NEAR(turned, CanvasScaler::FactorFor(reference, 0.5f, 2532, 1170), 1e-5f);
    EXPECT_GE(turned, upright);
    // The reference screen and one merely larger are left alone.
    EXPECT_NEAR(CanvasScaler::FactorFor(reference, 0.5f, 540, 960, true), 1, 1e-5f);
    EXPECT_NEAR(CanvasScaler::FactorFor(reference, 0.5f, 1080, 1920, true), 2, 1e-5f);
}

TEST(SafeArea, FollowsTheInsetsTheScreenAndTheCanvasScale) {
    UiScene ui(1170, 2532);
    ui.canvas->ScaleFactor(2);
    SceneObject& safe = ui.scene.CreateObject("Safe", &ui.canvas->Object());
    auto& rect = safe.AddComponent<RectTransform>();
    safe.AddComponent<SafeArea>();
    struct Case {
        const char* screen;
        int width, height;
        ScreenInsets insets;
        Rect area;  // in screen pixels
    };
    const Case cases[] = {
        {"no insets", 1170, 2532, {}, {0, 0, 1170, 2532}},
        {"a notch and a home bar", 1170, 2532, {141, 0, 102, 0}, {0, 102, 1170, 2532 - 243}},
        {"turned: the notch on the left", 2532, 1170, {0, 0, 63, 141}, {141, 63, 2532 - 141, 1170 - 63}},
        {"insets larger than the screen", 400, 300, {500, 0, 0, 0}, {0, 0, 400, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen::Size(c.width, c.height);
        Screen::Insets(c.insets);
        ui.canvas->Fit();
        ui.Frame();
        const Rect placed = rect.WorldRect();
        EXPECT_NEAR(placed.x, c.area.x, 0.05f);
        EXPECT_NEAR(placed.y, c.area.y, 0.05f);
        EXPECT_NEAR(placed.width, c.area.width, 0.05f);
        EXPECT_NEAR(placed.height, c.area.height, 0.05f);
    }
    Screen::Insets({});
}

}  // namespace
