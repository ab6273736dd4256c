/*
 * Checks the vibration setting from its default through the toggle, the device and the saved
 * store. A recording device stands in for the real one and lists the strength of each request it
 * receives. Every test makes its own engine and then a save manager, since the setting has to
 * survive that manager's wipes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/haptics/NullHapticDevice.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Toggle.h"
#include "game/audio/Haptics.h"
#include "game/ui/UI_VibrationToggleResponse.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/TempFolder.h"

namespace {

using namespace Hatchvale;

struct HapticsTest : ::testing::Test {
    HapticsTest() { engine::HapticDevice::Install(&device); }
    // The body runs before the members are destroyed, so the global device pointer is cleared
    // while the device still exists.
    ~HapticsTest() override { engine::HapticDevice::Install(nullptr); }
    // The save manager play gives: the setting follows its wipes.
    static SaveManager& Saves(engine::Engine& engine) {
        return engine.GetScene().CreateObject("Services").AddComponent<SaveManager>();
    }
    // The store, and the lock file beside it, go with the folder.
    kit::TempFolder folder{"hatchvale-haptics"};
    // Built from the folder, so it must be declared after it.
    std::filesystem::path file = folder / "store.db";
    engine::RecordingHapticDevice device;
};

TEST_F(HapticsTest, OnByDefaultAndTheToggleShowsOn) {
    engine::Engine engine;
    Saves(engine);
    engine::Toggle* toggle = nullptr;
    {
        engine::Scene::BuildScope build(engine.GetScene());
        engine::SceneObject& o = engine.GetScene().CreateObject("Vibration");
        toggle = &o.AddComponent<engine::Toggle>();
        // The toggle is handed over inside the build scope, so it is wired before the scope
        // closes.
        o.AddComponent<UI_VibrationToggleResponse>().SetToggle(toggle);
    }
    // Being on is a default and not a stored value: nothing has been written yet.
    EXPECT_FALSE(engine.Preferences().HasKey(Haptics::KEY));
    EXPECT_TRUE(Haptics::Enabled());
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(HapticsTest, SwitchedOffEveryRequestDoesNothingAndOnAgainTheStrengthsReachTheDevice) {
    engine::Engine engine;
    Saves(engine);
    Haptics::Enabled(false);
    // The fallback of -1 tells a missing key from a stored 0, which means off.
    EXPECT_EQ(engine.Preferences().GetInt(Haptics::KEY, -1), 0);
    Haptics::Vibrator<TinyVibrator>().Vibrate();
    EXPECT_TRUE(device.Requests.empty());
    Haptics::Enabled(true);
    // Repeated calls must give the same vibrator, not a new one each time.
    EXPECT_EQ(&Haptics::Vibrator<TinyVibrator>(), &Haptics::Vibrator<TinyVibrator>());
    Haptics::Vibrator<TinyVibrator>().Vibrate();
    Haptics::Vibrator<MediumVibrator>().Vibrate();
    Haptics::Vibrator<LargeVibrator>().Vibrate();
    // One entry per call, in call order; the request made while switched off left none.
    EXPECT_EQ(device.Requests, (std::vector<int>{50, engine::RecordingHapticDevice::STANDARD, 100}));
}

TEST_F(HapticsTest, TheSettingWritesItselfBackAfterTheWipeAndIsReadAtTheNextStart) {
    {
        // This engine lives in its own block, so it closes its store before the second one opens
        // the same file.
        engine::Engine engine(engine::PreferencesStore::OpenFile(file));
        SaveManager& saves = Saves(engine);
        Haptics::Enabled(false);
        saves.Clear();
        // Read straight after Clear, before any frame: the setting is written back during the
        // wipe.
        EXPECT_EQ(engine.Preferences().GetInt(Haptics::KEY, -1), 0);
        engine.Frame(1 / 60.f);
    }
    engine::Engine engine(engine::PreferencesStore::OpenFile(file));
    Saves(engine);
    // Off is not the default, so it can only have come from the file.
    EXPECT_FALSE(Haptics::Enabled());
}

}  // namespace
