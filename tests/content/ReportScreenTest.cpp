// The level's report as the player sees it: alone on the screen.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Report.h"
#include "game/flow/UI_ReportCelebration.h"
#include "game/animation/UI_Confetti.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/Dragons.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_Unlock.h"
#include "game/ui/UI_UnlocksHolder.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"
#include "tests/content/MainSceneGame.h"

namespace Hatchvale::Testing {
namespace {

// Plays the shipped scene up to the level's report and back into play. The helpers reach the
// report through the scene and the flow's states, and Need turns each pointer found into a
// reference.
struct ReportScreen : MainSceneGame {
    UI_Report& Report() const { return Need(engine->GetScene().FindFirstActive<UI_Report>()); }
    // Raises the portal's event directly instead of walking the player there; the one frame after
    // it is enough for the report to show.
    void EndTheLevel() {
        Portal::OnEntered.Raise();
        Frame();
    }
    // Goes through the state, not the button, so the tests of the screen's layout don't depend on
    // touch input. A failed ASSERT here leaves only this helper, and the test calling it runs on.
    void Continue() {
        Need(Need(MonoServices::Get<InGameStateManager>()).State<ReportState>()).Continue();
        ASSERT_TRUE(FramesUntil([&] { return Playing(); }, 5));
    }
    // The on-screen width of the HUD's button `name`; 0 while it is folded away or hidden.
    float Width(const char* name) const {
        std::vector<UI_Button*> buttons;
        // Only active buttons are collected, so a hidden one ends at the 0 below, and so does a
        // name that no button has.
        engine->GetScene().FindAllActive(buttons);
        for (UI_Button* button : buttons)
            if (button->Object().Name() == name)
                if (auto* rect = button->Object().GetComponent<engine::RectTransform>()) return rect->WorldRect().width;
        return 0;
    }
};

TEST_F(ReportScreen, TheHudButtonsFoldAwayWhileTheReportShowsAndComeBackAfter) {
    Need(engine->GetScene().FindFirstActive<UI_Book>()).Open();  // the book button shows from now on
    Need(engine->GetScene().FindFirstActive<UI_Book>()).Close();
    const char* names[] = {"Gear", "BookButton"};
    // Width also gives 0 for an unknown name, so both buttons must first be seen wide; otherwise
    // the zero check under the report could pass without proving anything.
    for (const char* name : names) ASSERT_GT(Width(name), 10) << name;
    EndTheLevel();
    ASSERT_TRUE(Report().Showing());
    for (const char* name : names) EXPECT_EQ(Width(name), 0) << name;
    Continue();
    for (const char* name : names) EXPECT_GT(Width(name), 10) << name;
}

struct Celebration : ReportScreen {
    // Two kinds first raised on this level: they pop in turn.
    void SetUp() override {
        // The unlocks and the land count must be in place before EndTheLevel, because the report
        // is already up and counting when SetUp returns.
        ReportScreen::SetUp();
        const std::vector<Dragon*> kinds = LevelKinds();
        ASSERT_GE(kinds.size(), 2u);
        first = kinds[0];
        second = kinds[1];
        first->Unlock();
        second->Unlock();
        if (auto* evolutions = engine->GetScene().FindFirstActive<UI_Evolutions>()) evolutions->Close();
        Balance("UnlockedLands").Balance(3);  // as if three lands were open
        lands = "Lands opened: 3";
        EndTheLevel();
    }
    UI_ReportCelebration& Party() const { return Need(Report().Celebration()); }
    // Throws when the report holds no cell for the kind, which fails the test instead of handing
    // back a null.
    UI_Unlock& Cell(const Dragon* dragon) const {
        for (UI_Unlock* cell : Need(Report().Holder()).Cells())
            if (cell->Dragon() == dragon) return *cell;
        throw std::logic_error("no cell");
    }
    // Passing false leaves inactive children out, so the button counts as shown only once it is
    // active.
    bool ButtonShown() const { return Report().Object().GetComponentInChildren<UI_Button>(false) != nullptr; }
    std::string Figures() const { return Need(Report().Figures()).Value(); }
    int Flying() const {
        int flying = 0;
        // Passing true takes in inactive confetti as well; the sum is over all pieces under the
        // report.
        for (UI_Confetti* c : Report().Object().GetComponentsInChildren<UI_Confetti>(true)) flying += c->Flying();
        return flying;
    }
    Dragon* first = nullptr;
    Dragon* second = nullptr;
    std::string lands;  // the level's figure
};

// Each wait is limited to the celebration's own constant plus 0.1 seconds of slack, so the test
// checks the pace as well as the order.
TEST_F(Celebration, FiguresCountUpKindsPopInTurnThenConfettiAndTheButton) {
    EXPECT_FALSE(ButtonShown());
    // SetUp ran a single frame after the level's end, so the count towards 3 still reads 0.
    EXPECT_NE(Figures().find("Lands opened: 0"), std::string::npos) << Figures();
    EXPECT_FALSE(Cell(first).ShowsUnlocked());
    ASSERT_TRUE(FramesUntil([&] { return Figures().find(lands) != std::string::npos; },
                            UI_ReportCelebration::COUNT_SECONDS + 0.1f));
    // One kind at a time: the first pops while the second still waits.
    ASSERT_TRUE(FramesUntil([&] { return Cell(first).Animating() || Cell(first).ShowsUnlocked(); }, 0.2f));
    EXPECT_FALSE(Cell(second).Animating() || Cell(second).ShowsUnlocked());
    EXPECT_FALSE(ButtonShown());
    ASSERT_TRUE(FramesUntil([&] { return Cell(second).Animating() || Cell(second).ShowsUnlocked(); },
                            UI_ReportCelebration::POP_GAP + 0.1f));
    // The confetti has one more gap after the second pop to start, and the button is still held
    // back then.
    ASSERT_TRUE(FramesUntil([&] { return Flying() > 0; }, UI_ReportCelebration::POP_GAP + 0.1f));
    EXPECT_FALSE(ButtonShown());
    ASSERT_TRUE(FramesUntil([&] { return ButtonShown(); }, UI_ReportCelebration::CHEER_SECONDS + 0.1f));
    // Earlier a cell could pass by merely animating; by the time the button shows, both must have
    // finished unlocked.
    EXPECT_TRUE(Cell(first).ShowsUnlocked());
    EXPECT_TRUE(Cell(second).ShowsUnlocked());
    EXPECT_FALSE(Party().Running());
}

TEST_F(Celebration, ATouchEndsItAtOnceAndTheNextPressContinues) {
    for (int i = 0; i < 10; ++i) Frame();
    // The press and the release go into separate frames, as a real tap would. No button is aimed
    // at, since the point is only that a touch anywhere ends the show.
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 700}));
    Frame();
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, {270, 700}));
    Frame();
    EXPECT_TRUE(ButtonShown());
    EXPECT_NE(Figures().find(lands), std::string::npos) << Figures();
    EXPECT_GT(Flying(), 0);
    // The figures, button and confetti are there right after the touch, but the cells may still be
    // finishing their pops, so they get up to two seconds.
    ASSERT_TRUE(FramesUntil([&] { return Cell(first).ShowsUnlocked() && Cell(second).ShowsUnlocked(); }, 2));
    auto& flow = Need(MonoServices::Get<InGameStateManager>());
    EXPECT_EQ(flow.Current(), flow.State<ReportState>());  // the touch only ended the celebration
    UI_Button& button = Need(Report().Object().GetComponentInChildren<UI_Button>(false));
    const engine::Rect r = Need(button.Object().GetComponent<engine::RectTransform>()).WorldRect();
    // The centre of the button: a rect at x 100 with width 200 is pressed at x 200.
    const engine::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, at));
    Frame();
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, at));
    // No Frame call follows the release; the frames run by this wait are the ones that handle it.
    EXPECT_TRUE(FramesUntil([&] { return Playing(); }, 5));
}

}  // namespace
}  // namespace Hatchvale::Testing
