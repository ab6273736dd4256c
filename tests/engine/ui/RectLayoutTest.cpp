/*
 * Checks where rectangles land in screen pixels when anchors, pivots, offsets, a grid, the canvas
 * scale or the screen size decide it, then how text and the scale factor react to being set. The
 * rectangle tests build a UiScene, change a property and compare WorldRect with sums done by hand.
 * Several ask again straight after a change with no frame in between, so the query itself must be
 * up to date; where Frame is called, the result is one that arrives with a frame. The screen size
 * is shared state, which every UiScene sets as it is built.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UiTests::RectShape;
using UiTests::UiScene;

namespace {

// Compares field by field, so a failure tells position from size, and leaves a thousandth of a
// pixel for float rounding.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    const char* name;
    RectShape shape;
    Rect world;  // on a 400 x 200 screen
};

TEST(RectLayout, AnchorsPivotAndPositionPlaceTheRectangleInItsParent) {
    // Size is the anchors' span of the parent plus the size delta, and the pivot sits at the
    // anchor point plus the position. For the centred case the pivot is at (200 + 10, 100 + 20) =
    // (210, 120), and taking off half of 100 x 50 gives the corner (160, 95). Stretched anchors
    // span 400 x 200, so the delta (-20, -40) leaves 380 x 160.
    const LayoutCase cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}}, {160, 95, 100, 50}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {10, 20, 380, 160}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}}, {345, 165, 50, 30}},
        {"left half", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}}, {0, 0, 200, 200}},
        {"bottom strip, pivot low", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-100, 40}}, {50, 8, 300, 40}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        RectTransform& rect = ui.Rect("rect", c.shape);
        ExpectRect(rect.WorldRect(), c.world);
        EXPECT_NEAR(rect.Size().x, c.world.width, 1e-3f);
    }
}

TEST(RectLayout, CornerOffsetsAreTheDistancesFromTheAnchorsAndFollowTheParent) {
    UiScene ui;
    RectTransform& panel = ui.Rect("panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    // Each offset moves one corner and leaves the other where it is, so the size delta ends as max
    // minus min: (-30 - 10, -40 - 20) = (-40, -60).
    panel.OffsetMin({10, 20});
    panel.OffsetMax({-30, -40});
    ExpectRect(panel.WorldRect(), {10, 20, 360, 140});
    EXPECT_EQ(panel.SizeDelta(), (Vec2{-40, -60}));
    EXPECT_EQ(panel.OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(panel.OffsetMax(), (Vec2{-30, -40}));

    // A child in the panel's top-left corner moves with it when the screen grows.
    RectTransform& badge = ui.Rect("badge", {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 10}}, &panel.Object());
    // The panel's top-left corner is at (10, 160); the badge hangs from it by (5, -5), and its
    // height of 10 puts the bottom edge at 145. On the taller screen the panel's top is 360, hence
    // 345.
    ExpectRect(badge.WorldRect(), {15, 145, 20, 10});
    Screen::Size(800, 400);
    ExpectRect(panel.WorldRect(), {10, 20, 760, 340});
    ExpectRect(badge.WorldRect(), {15, 345, 20, 10});
}

TEST(RectLayout, WorldCornersCarryTheCanvasScaleAndDirectTransformMoves) {
    UiScene ui(800, 400, 2);  // a 400 x 200 reference canvas drawn twice as large
    // The canvas's own rectangle is in unscaled units around its central pivot, so 800 x 400
    // pixels at scale 2 read as 400 x 200.
    ExpectRect(ui.canvas->Rect()->GetRect(), {-200, -100, 400, 200});
    RectTransform& button = ui.Rect("button", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 50}});
    Vec3 corners[4];
    // Corners run clockwise from the bottom left, in pixels: the far x is (10 + 100) * 2 = 220.
    button.GetWorldCorners(corners);
    const Vec3 expected[4] = {{20, 20, 0}, {20, 120, 0}, {220, 120, 0}, {220, 20, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }

    // A press animation scales the transform about the pivot and moves it directly.
    button.GetTransform().LocalScale({0.5f, 0.5f, 1});
    ExpectRect(button.WorldRect(), {20, 20, 100, 50});
    const Vec3 local = button.GetTransform().LocalPosition();
    // A direct move must be read back as an anchored position, or the next layout would undo it:
    // (10, 10) + (4, 6) = (14, 16), which is (28, 32) in pixels.
    button.GetTransform().LocalPosition(local + Vec3{4, 6, 0});
    EXPECT_EQ(button.AnchoredPosition(), (Vec2{14, 16}));
    ExpectRect(button.WorldRect(), {28, 32, 100, 50});
    // The second point lies inside the rectangle as it was before the move, so a hit test on a
    // stale position would fail here.
    EXPECT_TRUE(button.Contains({30, 40}));
    EXPECT_FALSE(button.Contains({22, 40}));
}

// A layout is kept between queries; each change anywhere up the chain must still show in the
// next query of a rectangle below it, with nothing else laying the tree out in between.
TEST(RectLayout, AKeptLayoutFollowsEveryChangeUpItsChain) {
    UiScene ui(400, 200);
    RectTransform& bar = ui.Rect("bar", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {120, 30}});  // x 10..130, y 160..190
    RectTransform& badge = ui.Rect("badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {16, 16}}, &bar.Object());
    ExpectRect(badge.WorldRect(), {122, 182, 16, 16});
    // The changes add up: each expected rectangle starts from the state the previous case left, so
    // the order matters. With the bar's pivot moved to its bottom left, the bar spans y 190 to
    // 220, and the badge centred on its top-right corner starts at 220 - 8 = 212.
    const struct {
        const char* change;
        std::function<void()> apply;
        Rect badge;
    } cases[] = {
        {"the bar grows",
         [&] {
             bar.SizeDelta({200, 30});
         },
         {202, 182, 16, 16}},
        {"the bar's pivot moves",
         [&] {
             bar.Pivot({0, 0});
         },
         {202, 212, 16, 16}},
        {"something moves the bar's transform",
         [&] {
             bar.GetTransform().LocalPosition({-150, 50, 0});
         },
         {242, 172, 16, 16}},
        {"the screen is resized", [] { Screen::Size(300, 500); }, {242, 472, 16, 16}},
        {"the canvas scales", [&] { ui.canvas->ScaleFactor(2); }, {484, 444, 32, 32}},
        {"the badge's anchors move",
         [&] {
             badge.Anchors({0, 0}, {0, 0});
         },
         {84, 384, 32, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        ExpectRect(badge.WorldRect(), c.badge);
    }
    // Asked again with nothing changed, the layout writes nothing.
    const std::uint64_t before = Transform::LatestChange();
    badge.WorldRect();
    bar.WorldRect();
    EXPECT_EQ(Transform::LatestChange(), before);
}

TEST(GridLayout, PlacesActiveChildrenInRowsFromTheTopLeft) {
    UiScene ui;
    RectTransform& holder = ui.Rect("grid", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {335, 200}});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&ui.Rect("cell", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1}}, &holder.Object()));
    // An inactive child takes no cell, so the ones after it move up: cells 2 and 3 fill the first
    // row and cell 4 starts the second.
    cells[1]->Object().SetActive(false);
    auto& grid = holder.Object().AddComponent<GridLayoutGroup>();
    grid.Spacing({10, 5});
    grid.Padding({5, 0, 5, 0});
    grid.CellSize({100, 50});

    EXPECT_EQ(grid.Columns(), 3);  // (335 - 5 + 10) / 110
    // Top-left cell corners: x = 5 + column * 110, y = 200 - 5 - row * 55 - 50.
    ExpectRect(cells[0]->WorldRect(), {5, 145, 100, 50});
    ExpectRect(cells[2]->WorldRect(), {115, 145, 100, 50});
    ExpectRect(cells[3]->WorldRect(), {225, 145, 100, 50});
    ExpectRect(cells[4]->WorldRect(), {5, 90, 100, 50});

    // A child shown again takes its place at the next late tick.
    cells[1]->Object().SetActive(true);
    ui.Frame();
    ExpectRect(cells[1]->WorldRect(), {115, 145, 100, 50});
    ExpectRect(cells[4]->WorldRect(), {115, 90, 100, 50});

    // Two columns push the third child to the second row; this must show without a frame, unlike a
    // child being shown again.
    grid.Constraint(GridConstraint::FixedColumnCount);
    grid.ConstraintCount(2);
    ExpectRect(cells[2]->WorldRect(), {5, 90, 100, 50});

    // A cell collapsed by its owner (a pooled element reset on reuse) is laid out again.
    cells[0]->OffsetMin({0, 0});
    cells[0]->OffsetMax({0, 0});
    ui.Frame();
    ExpectRect(cells[0]->WorldRect(), {5, 145, 100, 50});
}

TEST(Text, SettingTheSameContentChangesNothing) {
    UiScene ui;
    Text& text = ui.Rect("label", {}).Object().AddComponent<Text>();
    text.Value("1234/5678 gold");
    // The revision tells a reader of the text whether it changed, and the data pointer shows
    // whether the buffer was replaced.
    const std::uint32_t revision = text.Revision();
    const char* storage = text.Value().data();
    text.Value(std::string("1234/5678 gold"));
    EXPECT_EQ(text.Revision(), revision);
    EXPECT_EQ(text.Value().data(), storage);
    text.Value("12/5");  // shorter content reuses the storage
    EXPECT_EQ(text.Value(), "12/5");
    EXPECT_EQ(text.Value().data(), storage);
    EXPECT_NE(text.Revision(), revision);
}

}  // namespace

namespace {

TEST(CanvasScaler, TheFactorFollowsTheScreenBetweenItsWidthAndItsHeight) {
    struct Case {
        int width, height;
        float match, factor;
    };
    // The width and height ratios are blended as powers: 1080 x 960 against 540 x 960 gives 2 and
    // 1, and a match of 0.5 gives the square root of 2 * 1, about 1.41421. A match of 0 takes the
    // width alone, 1 the height alone. A screen with no width yields 1 instead of a zero scale.
    for (const Case& c :
         {Case{540, 960, 0.5f, 1}, Case{1080, 1920, 0.5f, 2}, Case{1080, 960, 0, 2}, Case{1080, 960, 1, 1},
          Case{1080, 960, 0.5f, 1.41421f}, Case{270, 480, 0.5f, 0.5f}, Case{0, 960, 0.5f, 1}})
        EXPECT_NEAR(engine::CanvasScaler::FactorFor({540, 960}, c.match, c.width, c.height), c.factor, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
}

// The scaler keeps the factor it worked out: it must still follow a new screen size, a new
// reference and a new match, and put back a factor someone else changed.
TEST(CanvasScaler, TheCanvasFollowsTheScreenAndTheSettingsFromFrameToFrame) {
    UiScene ui(540, 960);
    SceneObject& object = ui.scene.CreateObject("Hud");
    auto& canvas = object.AddComponent<Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    ui.Frame();
    EXPECT_NEAR(canvas.ScaleFactor(), 1, 1e-4f);
    Screen::Size(1080, 1920);
    ui.Frame();
    EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-4f);
    scaler.ReferenceResolution({1080, 1920});
    ui.Frame();
    EXPECT_NEAR(canvas.ScaleFactor(), 1, 1e-4f);
    // Matching the width alone gives 2160 / 1080 = 2, where the height alone would give 1920 /
    // 1920 = 1.
    Screen::Size(2160, 1920);
    scaler.MatchWidthOrHeight(0);
    ui.Frame();
    EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-4f);
    // None of the scaler's inputs change here, so comparing those alone would leave the 5 in
    // place; it must also look at the canvas's current factor.
    canvas.ScaleFactor(5);
    ui.Frame();
    EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-4f);
}

}  // namespace
