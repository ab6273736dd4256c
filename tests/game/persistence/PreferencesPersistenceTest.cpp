/*
 * Checks that the typed preference wrappers read and write through the main preferences store.
 * Each wrapper is given a key and a default: Load gives the default while the key is absent, and
 * what Save writes is seen by other wrappers with the same key. The fixture supplies a new store
 * per test, and one test takes it away to check the fallback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferencesStore.h"
#include "game/persistence/PreferencesBoolPersistence.h"
#include "game/persistence/PreferencesFloatPersistence.h"
#include "game/persistence/PreferencesIntPersistence.h"
#include "game/persistence/PreferencesStringPersistence.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/MainStore.h"

namespace {

using namespace Hatchvale;

// A fresh in-memory store as the main one, for the length of a test.
struct PreferencesPersistenceTest : ::testing::Test {
    kit::MainStore store;
};

TEST_F(PreferencesPersistenceTest, BoolIsTrueOnlyForAStoredOne) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"empty store, default false", std::nullopt, false, false},
        {"empty store, default true", std::nullopt, true, true},
        {"stored 1", 1, false, true},
        {"stored 0", 0, true, false},
        {"stored 2", 2, true, false},
        {"stored -1", -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins with no key, or the value stored by the case before would hide the
        // default.
        store->DeleteAll();
        if (c.stored) store->SetInt("Volume_Muted", *c.stored);
        EXPECT_EQ(PreferencesBoolPersistence("Volume_Muted", c.defaultValue).Load(), c.expected);
    }

    PreferencesBoolPersistence muted("Volume_Muted", false);
    muted.Save(true);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store->GetInt("Volume_Muted", -1), 1);
    EXPECT_TRUE(muted.Load());
    muted.Save(false);
    EXPECT_EQ(store->GetInt("Volume_Muted", -1), 0);
    EXPECT_FALSE(PreferencesBoolPersistence("Volume_Muted", true).Load());
}

TEST_F(PreferencesPersistenceTest, ValuesRoundTripAndObjectsWithOneKeyShareIt) {
    PreferencesIntPersistence level("CurrentLevelNumber", 1);
    PreferencesFloatPersistence multiplier("Resource-Wood_Multiplier", 1.5f);
    PreferencesStringPersistence state("Land_0_State", "_Land_Locked_State");
    EXPECT_EQ(level.Load(), 1);
    EXPECT_FLOAT_EQ(multiplier.Load(), 1.5f);
    EXPECT_EQ(state.Load(), "_Land_Locked_State");

    level.Save(4);
    multiplier.Save(2.25f);
    state.Save("_Land_Unlocked_State");
    // The new wrapper's default is 0, so the 4 can only have come from the store.
    EXPECT_EQ(PreferencesIntPersistence("CurrentLevelNumber", 0).Load(), 4);
    EXPECT_FLOAT_EQ(PreferencesFloatPersistence("Resource-Wood_Multiplier", 0).Load(), 2.25f);
    EXPECT_EQ(PreferencesStringPersistence("Land_0_State", "").Load(), "_Land_Unlocked_State");
    EXPECT_EQ(store->GetInt("CurrentLevelNumber"), 4);

    state.DeleteSaves();
    EXPECT_EQ(state.Load(), "_Land_Locked_State");
    EXPECT_FALSE(store->HasKey("Land_0_State"));
}

TEST_F(PreferencesPersistenceTest, WithoutAStoreReadsGiveDefaultsAndWritesAreReported) {
    // Replaces the fixture's store with none for the rest of the test.
    engine::PreferencesStore::SetMain(nullptr);
    Testing::LogCapture log;
    PreferencesIntPersistence level("CurrentLevelNumber", 3);
    PreferencesBoolPersistence haptics("HapticsEnabled", true);
    EXPECT_EQ(level.Load(), 3);
    EXPECT_TRUE(haptics.Load());
    level.Save(5);
    // Two loads and one save leave one warning, so reading without a store is silent while the
    // lost write is named by its key.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("\"CurrentLevelNumber\""), std::string::npos) << log.warnings[0];
}

}  // namespace
