// What a panel shows beside: the first steps' hint never shows half under a panel (it steps out of
// the way and comes back when the panel goes), the chest board's nine chests sit inside their
// frame, apart from the best chest's card, and the report's grid keeps to its note. Each on the
// screens players use.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "app/PanelOpener.h"
#include "app/Playthrough.h"
#include "tests/app/LayoutChecks.h"
#include "content/ContentLibrary.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/UI_JoystickTutorial.h"
#include "game/flow/UI_Report.h"
#include "game/ui/UI_UnlocksHolder.h"
#include "game/rewards/DailyKey.h"
#include "game/rewards/UI_Rewards.h"
#include "game/ui/UI_Upgrades.h"

namespace {

using engine::Rect;
using layout_test::Describe;
using layout_test::Overlap;
using layout_test::ScreenShape;

// The layout tests' screens, and a small window held sideways.
const ScreenShape SHAPES[] = {
    layout_test::SHAPES[0],
    layout_test::SHAPES[1],
    layout_test::SHAPES[2],
    {"960x540", 960, 540, {}},
};

// How far `inner` keeps inside `outer` on its nearest side (negative when it reaches out).
float Inset(const Rect& inner, const Rect& outer) {
    return std::min({inner.x - outer.x, inner.y - outer.y, outer.x + outer.width - inner.x - inner.width,
                     outer.y + outer.height - inner.y - inner.height});
}

// The gap between two rectangles side by side or one above the other (negative when they overlap).
float Gap(const Rect& a, const Rect& b) {
    return std::max({b.x - a.x - a.width, a.x - b.x - b.width, b.y - a.y - a.height, a.y - b.y - b.height});
}

engine::SceneObject* Named(engine::SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* child : root.GetTransform().Children())
        if (engine::SceneObject* found = Named(child->Object(), name)) return found;
    return nullptr;
}

class PanelClearance : public ::testing::TestWithParam<ScreenShape> {
protected:
    void SetUp() override {
        layout_test::StartOn(GetParam(), content);
        Hatchvale::App::Options options;
        options.headless = true;
        run.emplace(engine::PreferencesStore::InMemory(), content, options, 1, out);
        ASSERT_TRUE(Until([] { return layout_test::Playing(); }));
    }
    void TearDown() override {
        run.reset();
        layout_test::PutScreenBack();
    }

    template <typename Done>
    bool Until(Done done) {
        constexpr int MOST_FRAMES = 600;
        for (int i = 0; i < MOST_FRAMES && !done(); ++i) run->Step(Hatchvale::App::HEADLESS_FRAME_TIME);
        return done();
    }
    void Settle() {
        // What lays itself out at the late tick, and the chests popping up one after another.
        for (int i = 0; i < 90; ++i) run->Step(Hatchvale::App::HEADLESS_FRAME_TIME);
    }
    engine::Scene& Scene() { return run->GetEngine().GetScene(); }
    std::string Where(std::string_view panel) const { return std::string(GetParam().name) + ", " + std::string(panel); }

    Hatchvale::Content::ContentLibrary content;
    std::ostringstream out;
    std::optional<Hatchvale::App::Playthrough> run;
};

// The day's key and the upgrades leave the world in play, and the hint shows at a first start.
TEST_P(PanelClearance, TheHintStepsAsideForAPanelOverItAndComesBackWhenItGoes) {
    for (const char* panel : {"daily-key", "upgrades"}) {
        SCOPED_TRACE(Where(panel));
        auto* hint = Scene().FindFirstActive<Hatchvale::UI_JoystickTutorial>();
        ASSERT_TRUE(hint);
        engine::SceneObject* caption = Named(hint->Object(), "Caption");
        ASSERT_TRUE(caption);
        if (std::string_view(panel) == "daily-key")
            ASSERT_TRUE(Until([&] { return Hatchvale::App::PanelShowing(Scene(), panel); }));
        else
            ASSERT_TRUE(Hatchvale::App::OpenPanel(Scene(), content, panel));
        Settle();
        ASSERT_TRUE(Hatchvale::App::PanelShowing(Scene(), panel));
        const Rect said = caption->GetComponent<engine::RectTransform>()->WorldRect();
        for (engine::PanelFit* fit : engine::PanelFit::All()) {
            if (!fit->Object().ActiveInHierarchy()) continue;
            const Rect shown = fit->GetComponent<engine::RectTransform>()->WorldRect();
            EXPECT_FALSE(caption->ActiveInHierarchy() && Overlap(shown, said))
                << fit->Object().Name() << " " << Describe(shown) << " over the hint's caption " << Describe(said);
        }
        if (std::string_view(panel) == "daily-key")
            Scene().FindFirstActive<Hatchvale::DailyKey>()->Dismiss();
        else
            Scene().FindFirstActive<Hatchvale::UI_Upgrades>()->Close();
        ASSERT_TRUE(Until([&] { return !Hatchvale::App::PanelShowing(Scene(), panel); }));
        Settle();
        EXPECT_TRUE(caption->ActiveInHierarchy()) << "the hint did not come back after the panel";
    }
}

TEST_P(PanelClearance, TheChestsSitInsideTheirBoardApartFromTheBestChestsCard) {
    ASSERT_TRUE(Hatchvale::App::OpenPanel(Scene(), content, "chests"));
    Settle();
    auto* screen = Scene().FindFirstActive<Hatchvale::UI_Rewards>();
    ASSERT_TRUE(screen && screen->IsOpen());
    engine::SceneObject* board = Named(screen->Object(), "Board");
    engine::SceneObject* best = Named(screen->Object(), "BestFrame");
    ASSERT_TRUE(board && best);
    // Canvas units, as the panel's own fit scales them.
    const float units = board->GetTransform().Parent()->LossyScale().x;
    constexpr float MARGIN = 8;  // a chest's frame shows round the nine
    constexpr float APART = 16;  // the panel's own edge
    const Rect frame = board->GetComponent<engine::RectTransform>()->WorldRect();
    const Rect card = best->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_GE(Gap(frame, card), APART * units)
        << "the board " << Describe(frame) << " close to the best chest's card " << Describe(card);
    int chests = 0;
    for (engine::Transform* slot : board->GetTransform().Children()) {
        if (!slot->Object().ActiveInHierarchy()) continue;
        ++chests;
        const Rect chest = slot->Object().GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GE(Inset(chest, frame), MARGIN * units)
            << slot->Object().Name() << " " << Describe(chest) << " at the edge of its board " << Describe(frame);
    }
    EXPECT_EQ(chests, 9) << "chests on the board";
}

// The report is one page: the dragons' grid stands just above the note, centred over it, however
// tall the screen (a tall phone's extra height goes round the page, not into it).
TEST_P(PanelClearance, TheReportsGridStandsJustAboveItsNoteCentredOverIt) {
    Hatchvale::App::OpenPanel(Scene(), content, "report");
    ASSERT_TRUE(Until([&] { return Hatchvale::App::PanelShowing(Scene(), "report"); }));
    Settle();
    auto* report = Scene().FindFirstActive<Hatchvale::UI_Report>();
    ASSERT_TRUE(report && report->Holder());
    engine::SceneObject& grid = report->Holder()->Object();
    engine::SceneObject* note = Named(report->Object(), "Note");
    ASSERT_TRUE(note);
    std::optional<Rect> cells;
    for (engine::Transform* cell : grid.GetTransform().Children()) {
        if (!cell->Object().ActiveInHierarchy()) continue;
        const Rect r = cell->Object().GetComponent<engine::RectTransform>()->WorldRect();
        if (!cells) cells = r;
        const float right = std::max(cells->x + cells->width, r.x + r.width);
        const float top = std::max(cells->y + cells->height, r.y + r.height);
        cells->x = std::min(cells->x, r.x);
        cells->y = std::min(cells->y, r.y);
        cells->width = right - cells->x;
        cells->height = top - cells->y;
    }
    ASSERT_TRUE(cells) << "the grid shows no cell";
    const Rect said = note->GetComponent<engine::RectTransform>()->WorldRect();
    const float units = note->GetTransform().Parent()->LossyScale().x;
    constexpr float MOST_GAP = 32;
    const float gap = Gap(*cells, said);
    EXPECT_GE(gap, 0.0f) << "the grid " << Describe(*cells) << " over the note " << Describe(said);
    EXPECT_LE(gap, MOST_GAP * units) << "the grid " << Describe(*cells) << " far above the note " << Describe(said);
    EXPECT_NEAR(cells->x + cells->width / 2, said.x + said.width / 2, 2 * units)
        << "the grid " << Describe(*cells) << " beside the middle of the note " << Describe(said);
}

std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    const std::string name = info.param.name;
    return "Screen" + name.substr(0, name.find(' '));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelClearance, ::testing::ValuesIn(SHAPES), ShapeName);

}  // namespace
