/*
 * Exercises the labels that turn a number into something on screen. Integer labels write a text or
 * fill a bar at once, the number label spreads a count over several frames, and the icon and image
 * rows show a number as lit and unlit elements. Rows grow from a template and shrink from the
 * front. The row fixtures reduce a row to a string with one 1 or 0 per element, so that a single
 * comparison covers its length and its lighting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UI_DefaultIntLabel.h"
#include "game/ui/UI_IconIntLabel.h"
#include "game/ui/UI_ImageLabel.h"
#include "game/ui/UI_NumberLabel.h"
#include "game/ui/UI_SceneObjectDisableEnableIcon.h"
#include "game/ui/UI_SliderIntLabel.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using namespace Hatchvale;
using UiTests::UiScene;

namespace {

TEST(IntLabels, WriteThePlainNumberOutOfItsMaximum) {
    struct DefaultCase {
        const char* extra;
        bool showTotal;
        int number, max;
        const char* shown;
    };
    // The extra text is a prefix for the plain number only; with the total shown, "x" is left out
    // and 5 of 8 reads 5/8.
    const DefaultCase defaults[] = {
        {"x", false, 5, 0, "x5"},           {"", true, 5, 8, "5/8"},    {"x", true, 5, 8, "5/8"},
        {"", false, 1234567, 0, "1234567"}, {"x", false, -3, 0, "x-3"},
    };
    UiScene ui;
    Text& text = ui.Rect("text", {}).Object().AddComponent<Text>();
    auto& label = text.Object().AddComponent<UI_DefaultIntLabel>();
    label.SetText(&text);
    // One label serves all cases, so each sets both options before Set writes the text.
    for (const DefaultCase& c : defaults) {
        label.SetExtra(c.extra);
        label.SetShowTotal(c.showTotal);
        label.Set(c.number, c.max);
        EXPECT_EQ(text.Value(), c.shown);
    }

    struct SliderCase {
        int number, max;
        float fill;
        const char* shown;
    };
    // The fill stays within 0 and 1 while the text keeps the raw numbers: 12 of 10 fills the bar
    // fully, -2 leaves it empty. A maximum of 0 gives an empty bar.
    const SliderCase sliders[] = {{3, 0, 0, "3/0"}, {12, 10, 1, "12/10"}, {5, 10, 0.5f, "5/10"}, {-2, 10, 0, "-2/10"}};
    Image& bar = ui.Rect("bar", {}).Object().AddComponent<Image>();
    auto& slider = bar.Object().AddComponent<UI_SliderIntLabel>();
    slider.SetImage(&bar);
    slider.SetText(&text);
    for (const SliderCase& c : sliders) {
        slider.Set(c.number, c.max);
        EXPECT_FLOAT_EQ(bar.FillAmount(), c.fill) << c.shown;
        EXPECT_EQ(text.Value(), c.shown);
    }
}

struct IconRowFixture : ::testing::Test {
    UiScene ui;
    Template iconTemplate{"Icon", [](Scene& scene, SceneObject* parent) -> SceneObject& {
                              SceneObject& root = scene.CreateObject("Icon", parent);
                              auto& icon = root.AddComponent<UI_SceneObjectDisableEnableIcon>();
                              // Created first, so it is child 0, the one Lit reads to tell whether
                              // an icon is on.
                              icon.SetActivated(&scene.CreateObject("On", &root));
                              icon.SetDeactivated(&scene.CreateObject("Off", &root));
                              return root;
                          }};
    // Comes from the scene above, so ui must be declared before it.
    SceneObject& holder = ui.Rect("Row", {}).Object();
    std::vector<UI_Icon*> starting;

    // Adds a row component to the shared holder, so each test calls it once. The starting icons
    // are placed under the holder first, and the range is set before the build scope closes on
    // return.
    UI_IconIntLabel& Row(int min, int max, int startingIcons) {
        Scene::BuildScope build(ui.scene);
        for (int i = 0; i < startingIcons; ++i)
            starting.push_back(ui.scene.Instantiate(iconTemplate, &holder).GetComponent<UI_Icon>());
        auto& row = holder.AddComponent<UI_IconIntLabel>();
        row.SetHolder(&holder.GetTransform());
        row.SetIcon(iconTemplate.PrototypeComponent<UI_Icon>());
        row.SetStarting(starting);
        row.SetMin(min);
        row.SetMax(max);
        return row;
    }
    static std::string Lit(const UI_IconIntLabel& row) {
        std::string lit;
        for (UI_Icon* icon : row.List()) lit += icon->GetTransform().Child(0).Object().ActiveSelf() ? '1' : '0';
        return lit;
    }
};

TEST_F(IconRowFixture, FollowsTheNumberOnlyStrictlyInsideItsRange) {
    UI_IconIntLabel& row = Row(1, 6, 3);
    // 5 lies between 1 and 6, so the row grows from its three starting icons to five by adding two
    // at the end.
    row.Set(5, 0);
    EXPECT_EQ(Lit(row), "11111");
    for (UI_Icon* icon : row.List()) EXPECT_EQ(icon->Object().Parent(), &holder);
    // Going from five to two gives up three from the front, which are exactly the starting icons.
    row.Set(2, 0);
    EXPECT_EQ(Lit(row), "11");
    // The front of the row went back: the starting icons are hidden and detached.
    for (UI_Icon* icon : starting) {
        EXPECT_FALSE(icon->Object().ActiveSelf());
        EXPECT_EQ(icon->Object().Parent(), nullptr);
    }
    // Not above the minimum of 1, so the length stays at two and only the lighting changes.
    row.Set(0, 0);
    EXPECT_EQ(Lit(row), "00");
    row.Set(6, 0);  // not below the maximum: the row keeps its length
    EXPECT_EQ(Lit(row), "11");
}

TEST_F(IconRowFixture, ARowOfThreeWithTheInitialRangeShowsZeroToThree) {
    // No number lies strictly between 3 and 3, so the row stays three long; 7 simply lights all of
    // it.
    UI_IconIntLabel& row = Row(3, 3, 3);
    const std::pair<int, const char*> cases[] = {{0, "000"}, {2, "110"}, {3, "111"}, {7, "111"}};
    for (const auto& [number, lit] : cases) {
        row.Set(number, 0);
        EXPECT_EQ(Lit(row), lit) << number;
    }
}

// Keeps each value the label would show, in order, in place of drawing it, and makes TryStop
// callable from the test.
class RecordingNumberLabel : public UI_NumberLabel {
public:
    std::vector<float> shown;
    using UI_NumberLabel::TryStop;

protected:
    void UpdateLabel(float value) override { shown.push_back(value); }
};

TEST(NumberLabel, CountsAlongTheCurveOnTheScaledFrameTime) {
    UiScene ui;
    auto& label = ui.scene.CreateObject("Count").AddComponent<RecordingNumberLabel>();
    std::vector<float> updated;
    label.OnUpdated.Subscribe([&](float v) { updated.push_back(v); });
    const Curve linear = Curve::Linear();
    int completed = 0;
    // Gives the scene a frame time of 0.25 s before the count starts. AnimateLabel uses it for its
    // immediate first step, a quarter of the way from 0 to 100.
    ui.Frame(0.25f);
    label.AnimateLabel(0, 100, 1, linear, [&] { ++completed; });
    EXPECT_EQ(label.shown, (std::vector<float>{25}));  // the first step is shown at once
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(completed, 0);
        ui.Frame(0.25f);
    }
    // 25 came with the call and three frames reach 100; the fourth frame shows the end value once
    // more, and completion waits for yet another frame.
    EXPECT_EQ(label.shown, (std::vector<float>{25, 50, 75, 100, 100}));
    EXPECT_EQ(updated, label.shown);
    EXPECT_EQ(completed, 0);
    ui.Frame(0.25f);  // the frame after the last value
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(label.shown.size(), 5u);
    EXPECT_FALSE(label.Counting());

    // A new count replaces the running one, whose completion never comes.
    label.shown.clear();
    int firstCompleted = 0;
    label.AnimateLabel(0, 10, 1, linear, [&] { ++firstCompleted; });
    label.AnimateLabel(100, 200, 0.5f, linear, [&] { ++completed; });
    label.SetLabel(7);  // shown now, overwritten at the next step
    for (int i = 0; i < 4; ++i) ui.Frame(0.25f);
    // 2.5 is the first step of the replaced count. 150 is the first step of the new one, 0.25 s
    // being half of its 0.5 s. After the 7, two frames show 200 and the third completes.
    EXPECT_EQ(label.shown, (std::vector<float>{2.5f, 150, 7, 200, 200}));
    EXPECT_EQ(firstCompleted, 0);
    EXPECT_EQ(completed, 2);

    label.AnimateLabel(0, 10, 1, linear, [&] { ++completed; });
    label.TryStop();
    // Six frames are more than the five a one-second count needs to complete, so a count that had
    // survived the stop would raise the total.
    for (int i = 0; i < 6; ++i) ui.Frame(0.25f);
    EXPECT_EQ(completed, 2);
}

struct ImageRowFixture : ::testing::Test {
    UiScene ui;
    Template imageTemplate{"Heart", [](Scene& scene, SceneObject* parent) -> SceneObject& {
                               SceneObject& root = scene.CreateObject("Heart", parent);
                               root.AddComponent<Image>();
                               return root;
                           }};
    SceneObject& holder = ui.scene.CreateObject("Hearts");
    std::vector<Image*> starting;

    // Makes SetNumber callable from the tests.
    class Row : public UI_ImageLabel {
    public:
        using UI_NumberLabel::SetNumber;
    };

    // Sets up three active images and a hidden one under the holder, with the label on an object
    // of its own so that it is not among the holder's children. The extra flag decides whether the
    // row may grow past its starting length.
    Row& Build(bool extra) {
        Scene::BuildScope build(ui.scene);
        for (int i = 0; i < 3; ++i) starting.push_back(&ui.scene.CreateObject("Start", &holder).AddComponent<Image>());
        ui.scene.CreateObject("Hidden", &holder).AddComponent<Image>().Object().SetActive(false);
        auto& row = ui.scene.CreateObject("Label").AddComponent<Row>();
        row.SetImage(&imageTemplate);
        row.SetHolder(&holder.GetTransform());
        row.SetEnabledSprite("heart_full");
        row.SetDisabledSprite("heart_empty");
        row.SetExtra(extra);
        row.SetLowest(3);
        return row;
    }
    static std::string Lit(const UI_ImageLabel& row) {
        std::string lit;
        for (const Image* image : row.Images()) lit += image->Sprite() == "heart_full" ? '1' : '0';
        return lit;
    }
};

TEST_F(ImageRowFixture, GrowsAndShrinksByTheNearestWholeNumberButNotBelowTheLowest) {
    Row& row = Build(true);
    ASSERT_EQ(row.Images().size(), 3u);  // the active images under the holder
    // The cases run in order on one row, each starting from the length the last one left. Halves
    // round to the even number, so 1.5 becomes 2 but 0.5 becomes 0. Element i is lit while i is
    // below the size of the amount: 2.5 lights elements 0, 1 and 2.
    const std::pair<float, const char*> cases[] = {
        {5, "11111"},      // grows by two
        {2.5f, "11100"},   // below the lowest: keeps its length
        {3.5f, "111"},     // shrinks by 1.5, rounded to 2
        {-4.5f, "11111"},  // the size of the amount; grows by 1.5, rounded to 2
        {4.5f, "11111"},   // shrinks by 0.5, rounded to 0
        {0, "00000"},
    };
    for (const auto& [amount, lit] : cases) {
        row.SetNumber(amount);
        EXPECT_EQ(Lit(row), lit) << amount;
    }
    // The row shrank from the front: the starting images went first.
    EXPECT_TRUE(starting[0]->Object().Destroyed());
    EXPECT_TRUE(starting[1]->Object().Destroyed());
    // Only the step to 3.5 shortened the row, by two, so the third starting image now leads it.
    EXPECT_EQ(row.Images()[0], starting[2]);
}

TEST_F(ImageRowFixture, WithoutExtraTheRowNeverGrows) {
    Row& row = Build(false);
    // Three images are all there are to light, and the number above them adds none.
    row.SetNumber(6);
    EXPECT_EQ(Lit(row), "111");
}

}  // namespace
