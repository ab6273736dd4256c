// Escape (the back key) closes the topmost open panel, opens the settings when none is open, and
// leaves the level's report alone.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/dragons/Dragons.h"
#include "content/UpgradeCatalog.h"
#include "engine/scene/Scene.h"
#include "game/economy/Upgrades.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Report.h"
#include "game/map/BookBuilding.h"
#include "game/rewards/UI_Rewards.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_Settings.h"
#include "game/ui/UI_Upgrades.h"
#include "tests/content/MainSceneGame.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale::Testing {
namespace {

// Each case opens panels in the running main scene, pushes key events into the input queue and
// steps frames, then asks the panels themselves what shows. The book, the evolutions and the
// report open through game events or an unlock, so a frame has to pass before their state is
// checked. The time scale is a second witness: it is 0 while the settings are open and must be
// back at 1 once they close.
struct BackKey : MainSceneGame {
    template <class T>
    T& Find() const {
        return Need(engine->GetScene().FindFirstActive<T>());
    }
    // The press and the release each get a frame of their own, so the key is up again on return
    // and a second call counts as a new press.
    void Escape() {
        engine::Input::Main().Push(engine::InputEvent::KeyEvent(engine::InputEventType::KeyDown, engine::Key::Escape));
        Frame();
        engine::Input::Main().Push(engine::InputEvent::KeyEvent(engine::InputEventType::KeyUp, engine::Key::Escape));
        Frame();
    }
    // Unlocking the level's first kind brings the panel up. An empty list is passed to Need as
    // null, because front() on an empty vector is undefined.
    void OpenEvolutions() {
        const std::vector<Dragon*> kinds = LevelKinds();
        Need(kinds.empty() ? nullptr : kinds.front()).Unlock();
    }
    // The first level has no upgrades building: one stands beside the player for the test.
    void OpenUpgrades() {
        engine::Scene& scene = engine->GetScene();
        Upgrades* building = nullptr;
        {
            // The inner block ends the build scope before the panel opens, when the building
            // already has its detector and its upgrade list.
            engine::Scene::BuildScope build(scene);
            engine::SceneObject& object = scene.CreateObject("Upgrades Building");
            building = &object.AddComponent<Upgrades>();
            building->SetDetector(&object.AddComponent<HarvesterDetector>());
            building->SetUpgrades(content.UpgradeList().All());
        }
        Find<UI_Upgrades>().Open(*building);
    }
    bool SettingsOpen() const { return Find<UI_Settings>().IsOpen(); }
};

TEST_F(BackKey, EscapeClosesEachPanelWithoutOpeningTheSettingsOverIt) {
    struct Panel {
        const char* name;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    const std::vector<Panel> panels = {
        {"book", [&] { BookBuilding::OnOpened.Raise(); }, [&] { return Find<UI_Book>().Showing(); }},
        {"evolutions", [&] { OpenEvolutions(); }, [&] { return Find<UI_Evolutions>().Showing(); }},
        {"upgrades", [&] { OpenUpgrades(); }, [&] { return Find<UI_Upgrades>().IsOpen(); }},
        {"reward board", [&] { Find<UI_Rewards>().Open(); }, [&] { return Find<UI_Rewards>().IsOpen(); }},
        {"settings", [&] { Find<UI_Settings>().Open(); }, [&] { return SettingsOpen(); }},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        panel.open();
        Frame();
        // Checked before the key is pressed: with nothing open, Escape would open the settings and
        // the failure would point at the wrong step.
        ASSERT_TRUE(panel.isOpen());
        Escape();
        EXPECT_FALSE(panel.isOpen());
        EXPECT_FALSE(SettingsOpen());
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(BackKey, WithNothingOpenEscapeOpensTheSettingsAndAgainClosesThem) {
    Escape();
    EXPECT_TRUE(SettingsOpen());
    // Game time stands still here, yet the next Escape must still close the panel, so closing
    // cannot wait on scaled time.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Escape();
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(BackKey, TheTopmostOfTwoPanelsClosesFirst) {
    BookBuilding::OnOpened.Raise();
    OpenEvolutions();
    Frame();
    ASSERT_TRUE(Find<UI_Book>().Showing());
    ASSERT_TRUE(Find<UI_Evolutions>().Showing());
    Escape();
    EXPECT_FALSE(Find<UI_Evolutions>().Showing());
    // One press may close only one panel. Two panels take two presses, and the second must not
    // reach the settings either.
    EXPECT_TRUE(Find<UI_Book>().Showing());
    Escape();
    EXPECT_FALSE(Find<UI_Book>().Showing());
    EXPECT_FALSE(SettingsOpen());
}

TEST_F(BackKey, TheReportStaysAndNoSettingsOpenOverIt) {
    Portal::OnEntered.Raise();
    Frame();
    UI_Report& report = Find<UI_Report>();
    ASSERT_TRUE(report.Showing());
    Escape();
    EXPECT_TRUE(report.Showing());
    EXPECT_FALSE(SettingsOpen());
    auto& flow = Need(MonoServices::Get<InGameStateManager>());
    // The flow is checked as well as the panel: a report still drawn after its state had been left
    // would pass the checks above.
    EXPECT_EQ(flow.Current(), flow.State<ReportState>());
}

}  // namespace
}  // namespace Hatchvale::Testing
