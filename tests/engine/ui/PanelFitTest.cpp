// A fitted panel is as large as its list's shown entries and what it holds around them, spreads
// the list over more columns where the room is too short, and draws what still does not fit
// smaller, whole.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PanelFit.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {

constexpr Vec2 CELL{100, 50};
constexpr float GAP = 10;
// Added once to the list's size: n columns need n * 100 + (n - 1) * 10 + 20 across, and n rows
// need n * 50 + (n - 1) * 10 + 100 down.
constexpr Vec2 AROUND{20, 100};

// A panel with its list and entries in a scene of its own. The pointers refer to objects living in
// `ui`'s scene, so they are good only as long as this struct is.
struct Fitted {
    UiTests::UiScene ui;
    PanelFit* fit = nullptr;
    GridLayoutGroup* list = nullptr;
    std::vector<SceneObject*> entries;

    // The default `most` is far larger than any screen used here, so only the screen limits the
    // panel unless a case says otherwise.
    Fitted(int width, int height, int entryCount, int mostColumns, Vec2 most = {1e6f, 1e6f}) : ui(width, height) {
        RectTransform& panel = ui.Rect("Panel", {});
        RectTransform& listRect = ui.Rect("List", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {0, 0}}, &panel.Object());
        list = &listRect.Object().AddComponent<GridLayoutGroup>();
        list->CellSize(CELL);
        list->Spacing({GAP, GAP});
        list->Constraint(GridConstraint::FixedColumnCount);
        // Starts at one column, so a count of 2 read later must come from the fit.
        list->ConstraintCount(1);
        for (int i = 0; i < entryCount; ++i) entries.push_back(&ui.Rect("Entry", {}, &listRect.Object()).Object());
        fit = &panel.Object().AddComponent<PanelFit>();
        fit->List(list, mostColumns);
        fit->Around(AROUND);
        fit->Limits({150, 120}, most);
        // The tests read sizes straight after construction, so one frame has to pass here first.
        ui.Frame();
    }
    // The size before scaling; what is drawn is this times `Scale()`.
    Vec2 Size() const { return fit->GetComponent<RectTransform>()->SizeDelta(); }
    float Scale() const { return fit->GetTransform().LocalScale().x; }
};

TEST(PanelFit, SizesThePanelFromItsShownEntriesInTheRoomItHas) {
    struct Case {
        const char* what;
        int width, height, entries, mostColumns;
        Vec2 most;
        int columns;
        Vec2 size;
        float scale;
    };
    // Four entries in one column need 4 * 50 + 3 * 10 + 100 = 330 down, too much for a height of
    // 300, or for a most of 250. Two by two they need 230 x 210. One entry comes to 120 x 150, and
    // the least width lifts it to 150. With one column allowed, a height of 165 gives 165 / 330 =
    // 0.5.
    const Case cases[] = {
        {"one entry: the least size", 540, 960, 1, 2, {1e6f, 1e6f}, 1, {150, 150}, 1},
        {"four, one under the other", 540, 960, 4, 2, {1e6f, 1e6f}, 1, {150, 330}, 1},
        {"four on a short screen: two by two", 540, 300, 4, 2, {1e6f, 1e6f}, 2, {230, 210}, 1},
        {"four where the most is short: two by two", 540, 960, 4, 2, {1e6f, 250}, 2, {230, 210}, 1},
        {"too narrow for two columns: smaller, whole", 200, 300, 4, 2, {1e6f, 1e6f}, 2, {230, 210}, 200.0f / 230},
        {"one column at most: smaller, whole", 540, 165, 4, 1, {1e6f, 1e6f}, 1, {150, 330}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fitted panel(c.width, c.height, c.entries, c.mostColumns, c.most);
        EXPECT_EQ(panel.list->ConstraintCount(), c.columns);
        EXPECT_FLOAT_EQ(panel.Size().x, c.size.x);
        EXPECT_FLOAT_EQ(panel.Size().y, c.size.y);
        EXPECT_NEAR(panel.Scale(), c.scale, 1e-4f);
        // The list holds its entries exactly, so nothing is cut off.
        const Vec2 list = panel.list->GetComponent<RectTransform>()->SizeDelta();
        const auto columns = static_cast<float>(c.columns);
        EXPECT_FLOAT_EQ(list.x, columns * CELL.x + (columns - 1) * GAP);
    }
    // The screen's size is set through a static call and not held by a `Fitted`, so the last
    // case's 540 x 165 is replaced before the test ends.
    Screen::Size(540, 960);
}

TEST(PanelFit, FollowsEntriesShownAndHiddenAndTheScreenTurning) {
    Fitted panel(540, 960, 4, 2);
    ASSERT_FLOAT_EQ(panel.Size().y, 330);
    panel.entries[2]->SetActive(false);
    panel.entries[3]->SetActive(false);
    panel.ui.Frame();
    // Hidden entries leave no gap: two rows take 2 * 50 + 10 + 100.
    EXPECT_FLOAT_EQ(panel.Size().y, 210);
    panel.entries[3]->SetActive(true);
    Screen::Size(960, 200);
    panel.ui.Frame();
    EXPECT_EQ(panel.list->ConstraintCount(), 2);
    // The same 210 as before, now from three entries in two columns. One column would need 270,
    // and even 210 is over the 200 there is, hence the scale below.
    EXPECT_FLOAT_EQ(panel.Size().y, 210);
    EXPECT_NEAR(panel.Scale(), 200.0f / 210, 1e-4f);
    Screen::Size(540, 960);
    panel.ui.Frame();
    EXPECT_EQ(panel.list->ConstraintCount(), 1);
    // Back to one column of three: 3 * 50 + 2 * 10 + 100, at full size again.
    EXPECT_FLOAT_EQ(panel.Size().y, 270);
    EXPECT_FLOAT_EQ(panel.Scale(), 1);
}

}  // namespace
