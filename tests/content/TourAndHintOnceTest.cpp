// Over restarts: the camera tours a level at its first start only, and the movement hint comes
// back at each start until the player has bought a first land, the level's wipe included.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_JoystickTutorial.h"
#include "game/harvest/Harvester.h"
#include "game/map/LandLockedState.h"
#include "game/player/DefaultCamera.h"
#include "tests/content/StoreFileRuns.h"

namespace Hatchvale::Testing {
namespace {

struct TourAndHintOnce : StoreFileRuns {
    static bool Touring() {
        DefaultCamera* camera = MonoServices::Get<DefaultCamera>();
        return camera && camera->State() == CameraState::Tour;
    }
    static bool HintShown(Run& run) {
        auto* hint = run.engine->GetScene().FindFirstActive<UI_JoystickTutorial>();
        if (!hint || hint->Object().GetTransform().Children().empty()) return false;
        return hint->Object().GetTransform().Children().front()->Object().ActiveInHierarchy();
    }
    // The camera stands at its offset over the player.
    static bool OverThePlayer(Run& run) {
        DefaultCamera* camera = MonoServices::Get<DefaultCamera>();
        Harvester* player = run.engine->GetScene().FindFirstActive<Harvester>();
        if (!camera || !player) return false;
        const engine::Vec3 offset = camera->GetTransform().Position() - player->GetTransform().Position();
        return engine::Vec3::Distance(offset, {0, 16, -10}) < 0.01f;
    }
    static void Tap(Run& run) {
        engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 300}));
        run.Frame();
        engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, {270, 300}));
        run.Frame();
    }
    static void Start(Run& run) {
        ASSERT_TRUE(run.FramesUntil([] { return Run::Playing(); }, 2));
    }
};

TEST_F(TourAndHintOnce, TheTourPlaysAtALevelsFirstStartAndTheHintUntilTheFirstLandIsBought) {
    {
        Run first(content, store);
        Start(first);
        EXPECT_TRUE(Touring());
        EXPECT_TRUE(HintShown(first));
        Tap(first);  // ends the tour and the hint, for this start only
        EXPECT_FALSE(Touring());
        EXPECT_FALSE(HintShown(first));
    }
    {
        Run second(content, store);
        Start(second);
        second.Frame();
        EXPECT_FALSE(Touring());
        EXPECT_TRUE(OverThePlayer(second));
        EXPECT_TRUE(HintShown(second));  // no land bought yet
        LandLockedState::OnBought.Raise();
        EXPECT_FALSE(HintShown(second));
    }
    Run third(content, store);
    Start(third);
    EXPECT_FALSE(Touring());
    EXPECT_FALSE(HintShown(third));
    // The next level tours at its first start; the hint, learnt, stays away through the wipe.
    Portal::OnEntered.Raise();
    third.Frame();
    auto* flow = MonoServices::Get<InGameStateManager>();
    ASSERT_TRUE(flow && flow->State<ReportState>());
    flow->State<ReportState>()->Continue();
    ASSERT_TRUE(third.FramesUntil([] { return Run::Playing(); }, 5));
    EXPECT_TRUE(Touring());
    EXPECT_FALSE(HintShown(third));
    EXPECT_EQ(third.Store().GetInt(UI_JoystickTutorial::PATH), 1);
}

}  // namespace
}  // namespace Hatchvale::Testing
