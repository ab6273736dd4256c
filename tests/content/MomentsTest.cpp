/*
 * Plays five moments through Moments::Feel in the shipped main scene, once with vibration on and
 * once with it off. The fixture puts a recording device where the haptics send their requests,
 * after the base set-up, and takes it out before the base teardown. Before each call the request
 * list is cleared and the shaker stopped, so a result can only come from the moment just played.
 */
#include <gtest/gtest.h>

#include "MainSceneGame.h"
#include "engine/haptics/NullHapticDevice.h"
#include "game/audio/Haptics.h"
#include "game/audio/Moments.h"
#include "game/audio/Vibrators.h"
#include "game/player/CameraShaker.h"

namespace {

using namespace Hatchvale;
using Hatchvale::Testing::MainSceneGame;

struct FeltMoments : MainSceneGame {
    engine::RecordingHapticDevice device;
    void SetUp() override {
        MainSceneGame::SetUp();
        engine::HapticDevice::Install(&device);
    }
    void TearDown() override {
        // The device is a member of this fixture, so it must be uninstalled before it is
        // destroyed. The test's loop ends with vibration off, hence the switch back on.
        engine::HapticDevice::Install(nullptr);
        Haptics::Enabled(true);
        MainSceneGame::TearDown();
    }
};

// Each moment vibrates at its strength with vibration on, and not at all with it off; a land, a
// hatch and an evolution also shake the camera, whatever the vibration setting.
TEST_F(FeltMoments, EachMomentVibratesAtItsStrengthAndSomeShakeTheView) {
    using R = engine::RecordingHapticDevice;
    struct Case {
        Moment moment;
        int request;  // what reaches the device
        bool shakes;
    };
    const Case cases[] = {{Moment::LandBought, TinyVibrator::MILLISECONDS, true},
                          {Moment::EggHatched, R::STANDARD, true},
                          {Moment::Evolved, LargeVibrator::MILLISECONDS, true},
                          {Moment::ChestOpened, R::STANDARD, false},
                          {Moment::LevelComplete, LargeVibrator::MILLISECONDS, false}};
    auto* shaker = engine->GetScene().FindFirstActive<CameraShaker>();
    ASSERT_NE(shaker, nullptr);
    for (bool on : {true, false}) {
        Haptics::Enabled(on);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Moments::Name(c.moment)) + (on ? ", on" : ", off"));
            device.Requests.clear();
            shaker->Stop();
            Moments::Feel(c.moment);
            if (on) {
                ASSERT_EQ(device.Requests.size(), 1u);
                EXPECT_EQ(device.Requests[0], c.request);
            } else {
                EXPECT_TRUE(device.Requests.empty());
            }
            EXPECT_EQ(shaker->Shaking(), c.shakes);
        }
    }
    // Ten calls were made, five of them with vibration on. Index 2 is the third case, Evolved.
    ASSERT_EQ(Moments::Recorded().size(), 5u) << "only what was sent is recorded";
    EXPECT_EQ(Moments::Recorded()[2].strength, Strength::Heavy);
}

}  // namespace
