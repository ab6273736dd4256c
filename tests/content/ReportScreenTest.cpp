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
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"
#include "tests/content/MainSceneGame.h"

namespace Hatchvale::Testing {
namespace {

template <class T>
T& Need(T* found) {
    if (!found) throw std::logic_error("a part of the main scene is missing");
    return *found;
}

struct ReportScreen : MainSceneGame {
    UI_Report& Report() const { return Need(engine->GetScene().FindFirstActive<UI_Report>()); }
    void EndTheLevel() {
        Portal::OnEntered.Raise();
        Frame();
    }
    void Continue() {
        Need(Need(MonoServices::Get<InGameStateManager>()).State<ReportState>()).Continue();
        ASSERT_TRUE(FramesUntil([&] { return Playing(); }, 5));
    }
    // The on-screen width of the HUD's button `name`; 0 while it is folded away or hidden.
    float Width(const char* name) const {
        std::vector<UI_Button*> buttons;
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
    for (const char* name : names) ASSERT_GT(Width(name), 10) << name;
    EndTheLevel();
    ASSERT_TRUE(Report().Showing());
    for (const char* name : names) EXPECT_EQ(Width(name), 0) << name;
    Continue();
    for (const char* name : names) EXPECT_GT(Width(name), 10) << name;
}

}  // namespace
}  // namespace Hatchvale::Testing
