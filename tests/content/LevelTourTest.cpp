// As each level begins the camera shows the way out: over to the portal and back, once.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/map/BookBuilding.h"
#include "game/player/DefaultCamera.h"
#include "game/ui/UI_Evolutions.h"
#include "tests/content/MainSceneGame.h"

namespace Hatchvale::Testing {
namespace {

// Looks up the camera, player and portal afresh on every call, because the map is another one once
// the next level is built. A missing part throws, which fails the test even from helpers that
// return a value, where ASSERT macros can't be used.
struct LevelTour : MainSceneGame {
    DefaultCamera& Camera() const {
        DefaultCamera* camera = MonoServices::Get<DefaultCamera>();
        if (!camera) throw std::logic_error("no camera");
        return *camera;
    }
    engine::Vec3 Eye() const { return Camera().GetTransform().Position(); }
    engine::Vec3 PlayerPosition() const {
        Harvester* player = engine->GetScene().FindFirstActive<Harvester>();
        if (!player) throw std::logic_error("no player");
        return player->GetTransform().Position();
    }
    engine::Vec3 PortalPosition() const {
        Map* map = CurrentMap();
        Portal* portal = map ? map->Object().GetComponentInChildren<Portal>(true) : nullptr;
        if (!portal) throw std::logic_error("no portal");
        return portal->GetTransform().Position();
    }
    bool Following() const { return Camera().State() == CameraState::InstaFollowPlayer; }

    // Plays a whole tour through and checks that it looked at the portal from the player's offset.
    void ExpectATourOverThePortal() {
        ASSERT_EQ(Camera().State(), CameraState::Tour);
        const engine::Vec3 portal = PortalPosition();
        // Stops halfway through the hold, when the camera should be at rest over the portal, clear
        // of both moves.
        for (float t = 0; t < DefaultCamera::TOUR_THERE + DefaultCamera::TOUR_HOLD / 2; t += FRAME) Frame();
        const engine::Vec3 there = Eye();
        // Half the hold and the way back remain, so this limit leaves half a hold to spare.
        ASSERT_TRUE(FramesUntil([&] { return Following(); }, DefaultCamera::TOUR_HOLD + DefaultCamera::TOUR_BACK));
        // The offset is taken once the camera follows again; added to the portal's position it
        // gives where the eye should have been during the hold.
        const engine::Vec3 offset = Eye() - PlayerPosition();
        EXPECT_LT(engine::Vec3::Distance(there, portal + offset), 0.01f);
        // Without this, a portal right beside the player would let a camera that never moved pass.
        EXPECT_GT(engine::Vec3::Distance(there, Eye()), 1);
    }
};

TEST_F(LevelTour, EachLevelBeginsWithOneTourOverThePortalNotRepeatedByTheScreens) {
    ExpectATourOverThePortal();

    // The dragon screens come and go without starting the tour again.
    BookBuilding::OnOpened.Raise();
    Frame();
    BookBuilding::OnClosed.Raise();
    if (UI_Evolutions* evolutions = engine->GetScene().FindFirstActive<UI_Evolutions>()) evolutions->Close();
    // Half a second at 60 frames a second, checked on each frame so that even a brief second tour
    // fails.
    for (int i = 0; i < 30; ++i) {
        Frame();
        ASSERT_TRUE(Following());
    }

    // The next level, built after the report, begins with a tour of its own.
    Portal::OnEntered.Raise();
    Frame();
    auto* flow = MonoServices::Get<InGameStateManager>();
    ASSERT_NE(flow, nullptr);
    ReportState* report = flow->State<ReportState>();
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(flow->Current(), report);
    report->Continue();
    ASSERT_TRUE(FramesUntil([&] { return Playing(); }, 5));
    ExpectATourOverThePortal();
}

TEST_F(LevelTour, ATouchAtTheStartSkipsTheTourAndThePlayerStillWalks) {
    // Makes sure a tour is running, or the check after the touch would prove nothing.
    ASSERT_EQ(Camera().State(), CameraState::Tour);
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 300}));
    Frame();
    EXPECT_TRUE(Following());
    const engine::Vec3 from = PlayerPosition();
    // The same finger slides 120 up from where it went down and isn't lifted, so the player keeps
    // walking through the 30 frames.
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchMove, 0, {270, 420}));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(engine::Vec3::Distance(from, PlayerPosition()), 0.5f);
    // The eye must be at its fixed offset even after the walk, so the camera may not lag behind
    // the player.
    EXPECT_LT(engine::Vec3::Distance(Eye() - PlayerPosition(), engine::Vec3{0, 16, -10}), 0.01f);
}

}  // namespace
}  // namespace Hatchvale::Testing
