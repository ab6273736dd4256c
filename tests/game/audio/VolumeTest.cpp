/*
 * Drives the muted flag through its static interface and compares what it returns with what the
 * store holds under one key. The flag is read from the store at first use and then kept, so the
 * tests call Restart to make it read again. A save wipe must not lose the choice: once the flag
 * has been used it subscribes to the save manager's OnDeleted, and the tests call Clear and look
 * for the key afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/audio/Volume.h"
#include "game/core/MonoServices.h"
#include "game/persistence/SaveManager.h"
#include "tests/game/audio/AudioScene.h"

using namespace Hatchvale;

namespace {

constexpr const char* KEY = "Volume_Muted";

class VolumeTest : public AudioTests::AudioScene {};

TEST_F(VolumeTest, ReadsTheStoredChoiceOnceAtFirstUse) {
    struct Case {
        std::optional<int> stored;
        bool muted;
    };
    // Only a stored 1 reads as muted; a missing key, 0 and 2 all read as unmuted.
    for (const Case& c : {Case{std::nullopt, false}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        Volume::Restart();
        if (c.stored)
            store.SetInt(KEY, *c.stored);
        else
            store.DeleteKey(KEY);
        EXPECT_EQ(Volume::Muted(), c.muted) << (c.stored ? *c.stored : -1);
    }
    store.SetInt(KEY, 1);  // behind its back: the value read stands
    EXPECT_FALSE(Volume::Muted());
}

TEST_F(VolumeTest, EverySetIsStoredBeforeListenersHear) {
    std::vector<std::pair<bool, int>> heard;  // value raised, value in the store at that moment
    // Reading the store inside the listener is what proves the order: a late write would show the
    // old value or -1.
    auto token = Volume::OnUpdated.Subscribe([&](bool muted) { heard.emplace_back(muted, store.GetInt(KEY, -1)); });
    Volume::Muted(true);
    Volume::Muted(false);
    Volume::OnUpdated.Unsubscribe(token);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 0}}));
}

TEST_F(VolumeTest, TheChoiceSurvivesTheWipeAtTheEndOfALevel) {
    SaveManager& saves = *saveManager;
    Volume::Muted(true);
    EXPECT_TRUE(Volume::Muted());  // used again: still one subscription
    EXPECT_EQ(saves.OnDeleted.Count(), 1u);

    saves.Clear();
    EXPECT_EQ(store.GetInt(KEY, -1), 1);
    Frames(1);          // committed with the frame
    Volume::Restart();  // the next start reads it back
    EXPECT_TRUE(Volume::Muted());

    Volume::Muted(false);
    saves.Clear();
    EXPECT_EQ(store.GetInt(KEY, -1), 0);

    Volume::Restart();  // gone: leaves the wipe
    EXPECT_EQ(saves.OnDeleted.Count(), 0u);
    // Nothing has used the flag since Restart, so no subscription puts the key back.
    saves.Clear();
    EXPECT_FALSE(store.HasKey(KEY));
}

TEST_F(VolumeTest, ANewSaveManagerIsFollowedToo) {
    engine::SceneObject& first = saveManager->Object();
    Volume::Muted(true);
    engine.GetScene().Destroy(first);
    Frames(1);
    // Empties the registry, so the next use of the flag has to look up the new manager.
    MonoServices::Clear();

    SaveManager& second = engine.GetScene().CreateObject("services").AddComponent<SaveManager>();
    EXPECT_TRUE(Volume::Muted());
    second.Clear();
    EXPECT_EQ(store.GetInt(KEY, -1), 1);
}

}  // namespace
