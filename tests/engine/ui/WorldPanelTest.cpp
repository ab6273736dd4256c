#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldKeepOut.h"
#include "engine/ui/WorldPanel.h"
#include "tests/engine/ui/TagRig.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UiTests::TagRig;
using UiTests::UiScene;

namespace {

// Being hidden is not final: the panel must come back once its target is in front of the camera
// again. A destroyed target hides it just like one behind the camera.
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
    // In canvas units, so the scale of 2 turns it into 20 pixels.
    anchor.ScreenOffset({0, 10});

    ui.Frame();
    EXPECT_TRUE(canvas.Visible());
    const Rect placed = rect.WorldRect();  // centred at (200, 100 + 10 * 2), twice its authored size
    EXPECT_NEAR(placed.x, 160, 1e-3f);
    EXPECT_NEAR(placed.y, 100, 1e-3f);
    EXPECT_NEAR(placed.width, 80, 1e-3f);
    EXPECT_NEAR(placed.height, 40, 1e-3f);
    // (200, 120) is the middle of the panel. The same point must hit nothing once the canvas is
    // hidden, although the panel and its image still exist.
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
    // The first value is the margin and the second the fade distance, both in canvas units and so
    // doubled here. The centre of the 80 x 40 panel can thus lie only within x 50..350 and y
    // 30..170.
    anchor.StayOnScreen(5, 10);  // 10 and 20 pixels
    ui.Frame();

    const struct {
        const char* where;
        // Given in pixels, and free to lie off the screen. At x = 398 the centre is held at 350,
        // so the panel starts at 310; at x = -30 it is held at 50 and starts at 10.
        Vec2 projected;  // where the target is seen
        Rect shown;      // where the panel is drawn
        // Being pushed in by up to the panel's own width costs nothing, and the next 20 pixels
        // fade it out. From -30 the push is 80, the full width, so alpha is 1; from -40 it is 90,
        // half a fade more, so 0.5; from -60 it is 110, so 0. Near the counter the wider of the
        // horizontal and vertical gaps counts: at (150, 130) both are 10 of 20 pixels, giving 0.5,
        // while at (150, 100) the vertical gap is 40, giving 1.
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
        // Works backwards from the wanted pixel to a world point at depth 10, so the panel's own
        // projection has to arrive at the same pixel.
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

// A panel that keeps clear moves off what the world marks (the player) by the shorter way, up or
// down, stays inside the screen's safe area, and hides where it can do neither.
TEST(WorldPanel, MovesOffThePlayerAndKeepsInsideTheSafeArea) {
    TagRig rig;
    const TagRig::Tag tag = rig.Add("Tag");  // 80 x 40 on screen, margin 10
    SceneObject& player = rig.ui.scene.CreateObject("Player");
    player.AddComponent<WorldKeepOut>().Box({0, 0, 0}, {0.4f, 0.4f, 0.01f});
    auto placeAt = [&](SceneObject& object, Vec2 screen) {
        object.GetTransform().Position(rig.camera.ScreenToWorldPoint({screen.x, screen.y, 10}));
    };
    auto playerRect = [&] {
        Rect r;
        EXPECT_TRUE(player.GetComponent<WorldKeepOut>()->ScreenRect(rig.camera, r));
        return r;
    };
    auto overlaps = [](const Rect& a, const Rect& b) {
        return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) + 1 &&
               std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y) + 1;
    };
    rig.anchor.GetTransform().LocalPosition({0, 0, 0});
    tag.panel->ScreenOffset({0, 0});
    const struct {
        const char* where;
        Vec2 player, tag;
        bool above, shown;
    } cases[] = {
        {"the tag a little above the player's middle", {200, 90}, {200, 100}, true, true},
        {"the tag well below the player's middle", {200, 118}, {200, 100}, false, true},
        {"the player at the top: no room above", {200, 160}, {200, 175}, false, true},
        {"clear of the player", {60, 60}, {300, 120}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        placeAt(player, c.player);
        placeAt(rig.land, c.tag);
        rig.ui.Frame();
        const Rect box = tag.rect->WorldRect(), body = playerRect();
        EXPECT_FALSE(overlaps(box, body));
        if (c.above)
            EXPECT_GE(box.y, body.y);
        else
            EXPECT_LE(box.y + box.height, body.y + body.height);
        EXPECT_EQ(tag.canvas->Alpha() > 0, c.shown);
    }
    // A player as tall as the screen leaves no room either way: the tag hides.
    player.GetComponent<WorldKeepOut>()->Box({0, 0, 0}, {0.4f, 10, 0.01f});
    placeAt(player, {200, 100});
    placeAt(rig.land, {200, 100});
    rig.ui.Frame();
    EXPECT_EQ(tag.canvas->Alpha(), 0);

    // A notch's inset pushes the tag down as the screen's edge would.
    rig.ui.scene.Destroy(player);
    Screen::Insets({30, 0, 0, 0});
    placeAt(rig.land, {300, 199});
    rig.ui.Frame();
    const Rect top = tag.rect->WorldRect();
    EXPECT_NEAR(top.y + top.height, 200 - 30 - 10, 1e-2f);
    Screen::Insets({});
}

// Of two panels that cover each other, the nearer shows and the farther fades out over a fifth
// of a second; a pinned one never yields; apart again, both show.
TEST(WorldPanel, OverlappingPanelsShowTheNearerAndFadeTheFarther) {
    TagRig rig;
    const TagRig::Tag near = rig.Add("Near");
    const TagRig::Tag far = rig.Add("Far");
    SceneObject& farther = rig.ui.scene.CreateObject("Farther");
    farther.GetTransform().Position({0.2f, 1.2f, 14});  // a little beside the land, further away
    far.panel->Target(&farther);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            rig.ui.Frame();
            WorldPanel::Separate();
        }
    };
    frames(1);
    EXPECT_NEAR(near.canvas->Alpha(), 1, 1e-4f);
    EXPECT_GT(far.canvas->Alpha(), 0.8f);  // fading, not blinking
    frames(15);
    EXPECT_NEAR(near.canvas->Alpha(), 1, 1e-4f);
    EXPECT_EQ(far.canvas->Alpha(), 0);

    far.panel->Pinned(true);
    frames(15);
    EXPECT_NEAR(far.canvas->Alpha(), 1, 1e-4f);
    EXPECT_EQ(near.canvas->Alpha(), 0);

    far.panel->Pinned(false);
    farther.GetTransform().Position({10, 1.2f, 14});
    frames(15);
    EXPECT_NEAR(near.canvas->Alpha(), 1, 1e-4f);
    EXPECT_NEAR(far.canvas->Alpha(), 1, 1e-4f);
}

// The tag being paid into is pinned: over a counter it steps off it, whole, instead of fading.
TEST(WorldPanel, APinnedPanelStepsOffACounterInsteadOfFading) {
    TagRig rig;
    const TagRig::Tag tag = rig.Add("Tag");
    rig.anchor.GetTransform().LocalPosition({0, 0, 0});
    tag.panel->ScreenOffset({0, 0});
    rig.land.GetTransform().Position(rig.camera.ScreenToWorldPoint({60, 185, 10}));  // on the counter
    rig.ui.Frame();
    EXPECT_EQ(tag.canvas->Alpha(), 0);
    tag.panel->Pinned(true);
    rig.ui.Frame();
    EXPECT_NEAR(tag.canvas->Alpha(), 1, 1e-4f);
    const Rect box = tag.rect->WorldRect();
    EXPECT_TRUE(box.x >= 100 + 20 - 0.01f || box.y + box.height <= 160 - 20 + 0.01f) << box.x << ", " << box.y;
    tag.panel->Pinned(false);
    rig.ui.Frame();
    EXPECT_EQ(tag.canvas->Alpha(), 0);
}

}  // namespace
