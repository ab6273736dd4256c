// The title over the first build of a run: at a level's start it waits for a touch (a press and
// its lift), and play (with the camera's tour) begins only after it; a player coming back to a
// level already begun sees it for a moment; a run that does not offer it never shows it. While it
// shows, the world's price tags and panels are not drawn through its band.
#include <gtest/gtest.h>

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/flow/UI_JoystickTutorial.h"
#include "game/flow/UI_Title.h"
#include "game/player/DefaultCamera.h"
#include "tests/content/StoreFileRuns.h"

namespace Hatchvale::Testing {
namespace {

struct TitleAtStart : StoreFileRuns {
    static bool Touring() {
        DefaultCamera* camera = MonoServices::Get<DefaultCamera>();
        return camera && camera->State() == CameraState::Tour;
    }
    static bool HintShown(Run& run) {
        auto* hint = run.engine->GetScene().FindFirstActive<UI_JoystickTutorial>();
        return hint && !hint->Object().GetTransform().Children().empty() &&
               hint->Object().GetTransform().Children().front()->Object().ActiveInHierarchy();
    }
    static void Touch(Run& run, engine::InputEventType phase) {
        engine::Input::Main().Push(engine::InputEvent::Touch(phase, 0, {270, 300}));
        run.Frame();
    }
    // How many of the world's tags and panels are drawn (and hit), of how many are placed.
    static std::pair<int, int> WorldCanvases() {
        std::pair<int, int> shown{0, 0};
        for (const engine::Canvas* canvas : engine::Canvas::EnabledCanvases())
            if (canvas->Mode() == engine::RenderMode::WorldSpace && canvas->Visible()) {
                ++shown.second;
                shown.first += canvas->Shown() ? 1 : 0;
            }
        return shown;
    }
    static UI_Title& Offered(bool offered) {
        UI_Title* title = UI_Title::Current();
        EXPECT_NE(title, nullptr);
        title->Offer(offered);
        return *title;
    }
};

TEST_F(TitleAtStart, WaitsForATouchAtALevelsStartAndOnlyAMomentForAReturningPlayer) {
    {
        Run first(content, store);
        UI_Title& title = Offered(true);
        ASSERT_TRUE(first.FramesUntil([&] { return title.Showing(); }, 2));
        for (int frame = 0; frame < 180; ++frame) first.Frame();
        EXPECT_TRUE(title.Showing()) << "it waits for the player";
        EXPECT_FALSE(Run::Playing());
        // The map shows round the title's band, not its price tags and panels.
        EXPECT_GT(WorldCanvases().second, 0) << "tags placed over the map";
        EXPECT_EQ(WorldCanvases().first, 0) << "tags drawn through the title";
        Touch(first, engine::InputEventType::TouchDown);
        EXPECT_TRUE(title.Showing()) << "a press alone is not yet the touch";
        Touch(first, engine::InputEventType::TouchUp);
        EXPECT_FALSE(title.Showing());
        EXPECT_TRUE(Run::Playing());
        EXPECT_EQ(WorldCanvases().first, WorldCanvases().second) << "the tags back with play";
        EXPECT_TRUE(Touring()) << "the tour comes after the title";
        EXPECT_TRUE(HintShown(first)) << "the title's touch is not the first step";
    }
    {
        Run second(content, store);
        UI_Title& title = Offered(true);
        ASSERT_TRUE(second.FramesUntil([&] { return title.Showing(); }, 2));
        EXPECT_TRUE(second.FramesUntil([&] { return !title.Showing() && Run::Playing(); }, UI_Title::MOMENT + 0.1f));
    }
    Run third(content, store);
    UI_Title& title = Offered(false);
    ASSERT_TRUE(third.FramesUntil([] { return Run::Playing(); }, 2));
    EXPECT_FALSE(title.Holds());
}

}  // namespace
}  // namespace Hatchvale::Testing
