#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenKeepOut.h"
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

// A panel that stays on screen shows all of its rectangle, a margin in from every edge, wherever
// its target projects; near a keep-out area (a counter of the HUD) it fades, and over one it is
// not drawn at all.
TEST(WorldPanel, StaysInsideTheScreenAndFadesOverKeepOutAreas) {
    UiScene ui(400, 200);
    Camera& camera = ui.scene.CreateObject("Camera").AddComponent<Camera>();
    RectTransform& counter = ui.Rect("Counter", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 40}});  // x 0..100, y 160..200
    counter.Object().AddComponent<ScreenKeepOut>();
    SceneObject& land = ui.scene.CreateObject("Land");
    SceneObject& panel = ui.scene.CreateObject("PricePanel");
    auto& rect = panel.AddComponent<RectTransform>();
    auto& canvas = panel.AddComponent<Canvas>();
    canvas.Mode(RenderMode::WorldSpace);
    rect.SizeDelta({40, 20});
    canvas.ScaleFactor(2);  // 80 x 40 on screen
    auto& anchor = panel.AddComponent<WorldPanel>();
    anchor.Target(&land);
    anchor.StayOnScreen(5, 10);  // 10 and 20 pixels
    ui.Frame();

    const struct {
        const char* where;
        Vec2 projected;  // where the target is seen
        Rect shown;      // where the panel is drawn
        float alpha;
    } cases[] = {
        {"in the middle", {200, 100}, {160, 80, 80, 40}, 1},
        {"at the right edge", {398, 100}, {310, 80, 80, 40}, 1},
        {"past the left edge", {-30, 100}, {10, 80, 80, 40}, 1},
        {"pushed in half a fade more than its width", {-40, 100}, {10, 80, 80, 40}, 0.5f},
        {"far off the left edge", {-60, 100}, {10, 80, 80, 40}, 0},
        {"far below the screen", {200, -60}, {160, 10, 80, 40}, 0},
        {"in the bottom right corner", {399, 1}, {310, 10, 80, 40}, 1},
        {"at the top, over the counter", {60, 190}, {20, 150, 80, 40}, 0},
        {"half a fade below the counter", {150, 130}, {110, 110, 80, 40}, 0.5f},
        {"clear of the counter", {150, 100}, {110, 80, 80, 40}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        land.GetTransform().Position(camera.ScreenToWorldPoint({c.projected.x, c.projected.y, 10}));
        ui.Frame();
        const Rect placed = rect.WorldRect();
        EXPECT_NEAR(placed.x, c.shown.x, 1e-2f);
        EXPECT_NEAR(placed.y, c.shown.y, 1e-2f);
        EXPECT_NEAR(placed.width, c.shown.width, 1e-2f);
        EXPECT_NEAR(canvas.Alpha(), c.alpha, 1e-3f);
    }
    // A counter put away stops keeping the panel out.
    counter.Object().SetActive(false);
    ui.Frame();
    EXPECT_NEAR(canvas.Alpha(), 1, 1e-3f);
}

}  // namespace
