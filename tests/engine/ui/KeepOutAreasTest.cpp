#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/KeepOutAreas.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldKeepOut.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UiTests::UiScene;

namespace {

// What the areas measure to when nothing is kept: every live area's rectangle, read now.
std::vector<Rect> Fresh(const Camera& camera) {
    std::vector<Rect> rects;
    for (const ScreenKeepOut* area : ScreenKeepOut::All()) rects.push_back(area->Rect()->WorldRect());
    for (const WorldKeepOut* area : WorldKeepOut::All()) {
        Rect covered;
        if (area->ScreenRect(camera, covered)) rects.push_back(covered);
    }
    return rects;
}

// The kept measure is read before a fresh one each time: measuring brings the layouts up to date,
// which would hide a change the kept measure failed to see.
TEST(KeepOutAreas, SeesEveryChangeOfWhatTheyAreMeasuredFrom) {
    UiScene ui(400, 200);
    SceneObject& lens = ui.scene.CreateObject("Camera");
    Camera& camera = lens.AddComponent<Camera>();
    lens.GetTransform().Position({0, 1, -10});
    // A bar along the top with a badge at its right end, and a button in the top right corner.
    RectTransform& bar = ui.Rect("Bar", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {120, 30}});
    RectTransform& badge = ui.Rect("Badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {16, 16}}, &bar.Object());
    badge.Object().AddComponent<ScreenKeepOut>();
    RectTransform& button = ui.Rect("Button", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}});
    button.Object().AddComponent<ScreenKeepOut>();
    SceneObject& player = ui.scene.CreateObject("Player");
    WorldKeepOut& body = player.AddComponent<WorldKeepOut>();
    ui.Frame();

    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"nothing", [] {}},
        {"the button moves",
         [&] {
             button.AnchoredPosition({-30, -10});
         }},
        {"the button grows",
         [&] {
             button.SizeDelta({60, 50});
         }},
        {"the button's pivot moves",
         [&] {
             button.Pivot({0.5f, 0.5f});
         }},
        {"the bar grows: the badge at its end moves",
         [&] {
             bar.SizeDelta({200, 30});
         }},
        {"the bar's anchors move",
         [&] {
             bar.Anchors({0, 0}, {0, 0});
         }},
        {"something moves the bar's transform",
         [&] {
             bar.GetTransform().LocalPosition({50, 20, 0});
         }},
        {"the bar turns",
         [&] {
             bar.GetTransform().LocalRotation(Quat::Euler({0, 0, 30}));
         }},
        {"the badge is put away", [&] { badge.Object().SetActive(false); }},
        {"the bar is put away and the badge shown under it",
         [&] {
             bar.Object().SetActive(false);
             badge.Object().SetActive(true);
         }},
        {"the bar comes back", [&] { bar.Object().SetActive(true); }},
        {"the player moves",
         [&] {
             player.GetTransform().Position({1, 0, 2});
         }},
        {"the player's box changes",
         [&] {
             body.Box({0, 1, 0}, {2, 3, 1});
         }},
        {"the camera moves",
         [&] {
             lens.GetTransform().Position({0, 2, -12});
         }},
        {"the camera's view narrows", [&] { camera.FieldOfView = 30; }},
        {"the player is put away", [&] { player.SetActive(false); }},
        // Without the player the camera's view (whose size follows the screen's) is not read.
        {"the screen is resized", [] { Screen::Size(300, 500); }},
        {"the canvas scales", [&] { ui.canvas->ScaleFactor(2); }},
        {"a new area is shown",
         [&] {
             ui.Rect("Note", {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 10}}).Object().AddComponent<ScreenKeepOut>();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // No frame between: a frame's own layout pass would hide a change the kept measure missed.
        const KeepOutAreas& kept = KeepOutAreas::Now(ui.scene);
        const std::vector<Rect> rects = kept.rects;
        EXPECT_EQ(rects, Fresh(camera));
        EXPECT_EQ(kept.world, ScreenKeepOut::All().size());
    }
}

// The point of keeping them: asked again with nothing changed, they are not measured again, and
// their version holds; a change measures once and moves the version.
TEST(KeepOutAreas, AStillFrameServesTheKeptMeasure) {
    UiScene ui(400, 200);
    ui.scene.CreateObject("Camera").AddComponent<Camera>();
    RectTransform& button = ui.Rect("Button", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}});
    button.Object().AddComponent<ScreenKeepOut>();
    ui.scene.CreateObject("Player").AddComponent<WorldKeepOut>();
    ui.Frame();
    const std::uint64_t version = KeepOutAreas::Now(ui.scene).version;
    const std::uint64_t measures = KeepOutAreas::Measures();
    for (int frame = 0; frame < 3; ++frame) {
        ui.Frame();
        button.AnchoredPosition(button.AnchoredPosition());  // written as it stands
        EXPECT_EQ(KeepOutAreas::Now(ui.scene).version, version);
        button.WorldRect();  // a query lays the rectangle out again
        EXPECT_EQ(KeepOutAreas::Now(ui.scene).version, version);
    }
    EXPECT_EQ(KeepOutAreas::Measures(), measures);
    button.AnchoredPosition({-20, -10});
    EXPECT_NE(KeepOutAreas::Now(ui.scene).version, version);
    EXPECT_EQ(KeepOutAreas::Measures(), measures + 1);
}

}  // namespace
