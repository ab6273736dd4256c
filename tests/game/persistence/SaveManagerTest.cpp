/*
 * Checks that SaveManager::Clear empties the whole preferences store and then raises OnDeleted, so
 * listeners can save again what should outlast it. The test stores a level, a flag, a land state
 * and a foreign key, then gives the level and the flag a listener each. After the clear those two
 * are back, the land reads its default and the foreign key is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/persistence/PreferencesBoolPersistence.h"
#include "game/persistence/PreferencesIntPersistence.h"
#include "game/persistence/PreferencesStringPersistence.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SaveableIncrementalNumber.h"

namespace {

using namespace Hatchvale;

struct SaveManagerTest : ::testing::Test {
    engine::Engine engine;  // an in-memory store as the main one
    // Bound to the engine above, so it must be declared after it.
    engine::PreferencesStore& store = engine.Preferences();
};

TEST_F(SaveManagerTest, ClearWipesEverythingThenListenersWriteBackWhatSurvives) {
    SaveManager& saves = engine.GetScene().CreateObject("services").AddComponent<SaveManager>();
    ASSERT_EQ(MonoServices::Get<SaveManager>(), &saves);

    PreferencesIntPersistence levelKey("CurrentLevelNumber", 1);
    SaveableIncrementalNumber level(levelKey);
    level.Increment();
    PreferencesBoolPersistence book("Book_Button_Showing", false);
    book.Save(true);
    PreferencesStringPersistence land("Land_2_State", "_Land_Locked_State");
    land.Save("_Land_Unlocked_State");
    store.SetFloat("SomeoneElse", 3);  // not the game's: goes too
    engine.Frame(1 / 60.f);

    std::vector<std::string> order;
    bool storeEmptyWhenRaised = false;
    saves.OnDeleted.Subscribe([&] {
        order.push_back("level");
        // Looked at before the save below puts the level key back. The level object still holds 2
        // (1 plus one increment), so that is what it writes.
        storeEmptyWhenRaised = !store.HasKey("CurrentLevelNumber") && !store.HasKey("SomeoneElse");
        level.Save();
    });
    saves.OnDeleted.Subscribe([&] {
        order.push_back("book");
        book.Save(true);
    });
    saves.Clear();
    engine.Frame(1 / 60.f);

    EXPECT_EQ(order, (std::vector<std::string>{"level", "book"}));
    EXPECT_TRUE(storeEmptyWhenRaised);
    EXPECT_EQ(PreferencesIntPersistence("CurrentLevelNumber", 1).Load(), 2);
    EXPECT_TRUE(PreferencesBoolPersistence("Book_Button_Showing", false).Load());
    EXPECT_EQ(land.Load(), "_Land_Locked_State");
    EXPECT_FALSE(store.HasKey("SomeoneElse"));
}

}  // namespace
