#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WorldPanel.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UiTests::UiScene;

namespace {

TEST(WorldPanel, FollowsTheProjectedTargetAndHidesBehindTheCamera) {
    UiScene ui(400, 200);
    ui.scene.CreateObject("Camera").AddComponent<Camera>();  // at the origin, looking along +Z
    EventSystem& events = ui.scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    SceneObject& land = ui.scene.CreateObject("Land");
    land.GetTransform().Position({0, 0, 10});

    SceneObject& panel = ui.scene.CreateObject("PricePanel");
    auto& rect = panel.AddComponent<RectTransform>();
    auto& canvas = panel.AddComponent<Canvas>();
    canvas.Mode(RenderMode::WorldSpace);
    rect.SizeDelta({40, 20});
    canvas.ScaleFactor(2);
    panel.AddComponent<Image>();
    auto& anchor = panel.AddComponent<WorldPanel>();
    anchor.Target(&land);
    anchor.WorldOffset({0, 0, 0});
    anchor.ScreenOffset({0, 10});

    ui.Frame();
    EXPECT_TRUE(canvas.Visible());
    const Rect placed = rect.WorldRect();  // centred at (200, 100 + 10 * 2), twice its authored size
    EXPECT_NEAR(placed.x, 160, 1e-3f);
    EXPECT_NEAR(placed.y, 100, 1e-3f);
    EXPECT_NEAR(placed.width, 80, 1e-3f);
    EXPECT_NEAR(placed.height, 40, 1e-3f);
    EXPECT_EQ(events.Raycast({200, 120}), &panel);

    land.GetTransform().Position({0, 0, -10});
    ui.Frame();
    EXPECT_FALSE(canvas.Visible());
    EXPECT_EQ(events.Raycast({200, 120}), nullptr);

    land.GetTransform().Position({0, 0, 10});
    ui.Frame();
    EXPECT_TRUE(canvas.Visible());
    ui.scene.Destroy(land);
    ui.Frame();
    EXPECT_FALSE(canvas.Visible());
}

}  // namespace
