/*
 * Checks a counter that starts from its persistence's value, keeps the current number in memory
 * and writes it to the store whenever it changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PreferencesStore.h"
#include "game/persistence/PreferencesIntPersistence.h"
#include "game/persistence/SaveableIncrementalNumber.h"
#include "tests/kit/MainStore.h"

namespace {

using namespace Hatchvale;

struct SaveableIncrementalNumberTest : ::testing::Test {
    kit::MainStore store;
};

TEST_F(SaveableIncrementalNumberTest, CountsFromItsDefaultAndWritesEveryChange) {
    SaveableIncrementalNumber level(std::make_unique<PreferencesIntPersistence>("CurrentLevelNumber", 1));
    EXPECT_EQ(level.Current(), 1);
    // Reading the default must not store it; the key first appears with the increment.
    EXPECT_FALSE(store->HasKey("CurrentLevelNumber"));
    level.Increment();
    EXPECT_EQ(level.Current(), 2);
    EXPECT_EQ(store->GetInt("CurrentLevelNumber"), 2);
    // From 2 down to 0, which is below the default of 1: the default is a start, not a floor.
    level.Decrement();
    level.Decrement();
    EXPECT_EQ(store->GetInt("CurrentLevelNumber"), 0);
}

TEST_F(SaveableIncrementalNumberTest, LoadsOnceAndThenMirrorsItselfIntoTheStore) {
    store->SetInt("CurrentLevelNumber", 7);
    PreferencesIntPersistence persistence("CurrentLevelNumber", 1);
    SaveableIncrementalNumber level(persistence);
    EXPECT_EQ(level.Current(), 7);
    // With the store empty, a fresh load would give 1, so the 7 must come from memory.
    store->DeleteAll();
    EXPECT_EQ(level.Current(), 7);
    level.Save();  // what a wipe's listener does to keep the number
    EXPECT_EQ(store->GetInt("CurrentLevelNumber"), 7);
}

}  // namespace
