/*
 * Records the batches of a PreferencesStore as byte entries and checks that BatchJournal::Apply
 * turns them back into the same contents. Journaled supplies the entries: each Commit that changed
 * something appends one, and the tests replay them in order into stores in memory. The damaged
 * entries are made by altering a good one byte by byte, and each must raise Malformed with a
 * telling message before any row reaches the store.
 */
#include "engine/prefs/BatchJournal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

using Entry = std::vector<unsigned char>;

// A store on file whose every batch is journaled, one entry per commit, as the browser does.
struct Journaled {
    // Declared before the store, so the folder is destroyed after the store that has its file open
    // there.
    kit::TempFolder folder{"hatchvale-journal"};
    std::unique_ptr<PreferencesStore> store =
        PreferencesStore::OpenFile(folder.Path() / "p.sqlite", nullptr, PreferencesStore::Writer::Caller);
    std::vector<Entry> entries;
    Journaled() {
        // Each batch gets a fresh entry of its own. The callback holds this, so a Journaled must
        // stay where it was built. The tests read entries right after Commit, so the callback must
        // have run by the time Commit returns.
        store->ObserveBatches([this](const WriteBatch& batch) { BatchJournal::Append(batch, entries.emplace_back()); });
    }
};

TEST(BatchJournal, ReplayingTheEntriesRebuildsTheStore) {
    Journaled j;
    PreferencesStore& s = *j.store;
    s.SetInt("Resource-Wood", 40);
    s.SetString("Land_3_State", "_Land_Locked_State");
    s.SetFloat("Resource-Wood_Multiplier", 1.5f);
    s.Commit();
    s.SetInt("Resource-Wood", 12);
    // The explicit length keeps the NUL and the b; built from the bare literal, the string would
    // end after the a.
    s.SetString("Land_3_State", std::string("a\0b", 3));
    s.DeleteKey("Resource-Wood_Multiplier");
    s.Commit();
    s.Commit();  // nothing changed: no entry
    s.DeleteAll();
    s.SetInt("CurrentLevelNumber", 2);
    s.SetFloat("Land_3_State", -0.25f);  // a key that changes type
    s.Commit();
    ASSERT_EQ(j.entries.size(), 3u);

    // Replayed in one go, or as a copy of the file after the first entry plus the entries since.
    for (std::size_t copied : {0u, 1u}) {
        auto rebuilt = PreferencesStore::InMemory();
        // Only the wipe in the third entry can remove this key, as no entry names it.
        rebuilt->SetString("stale", "gone after the wipe");
        for (std::size_t i = 0; i < j.entries.size(); ++i) {
            if (i < copied) {
                BatchJournal::Apply(j.entries[i].data(), j.entries[i].size(), *rebuilt);
                rebuilt->Commit();
                continue;
            }
            BatchJournal::Apply(j.entries[i].data(), j.entries[i].size(), *rebuilt);
        }
        // No Commit is called after the last Apply, so the replayed values must be readable
        // without one.
        EXPECT_EQ(rebuilt->GetInt("CurrentLevelNumber"), 2);
        EXPECT_EQ(rebuilt->GetFloat("Land_3_State"), -0.25f);
        EXPECT_FALSE(rebuilt->HasKey("Resource-Wood"));
        EXPECT_FALSE(rebuilt->HasKey("Resource-Wood_Multiplier"));
        EXPECT_FALSE(rebuilt->HasKey("stale"));
    }
    // The second entry alone: a deleted key and a string with a NUL in it.
    auto partial = PreferencesStore::InMemory();
    partial->SetFloat("Resource-Wood_Multiplier", 2.0f);
    BatchJournal::Apply(j.entries[1].data(), j.entries[1].size(), *partial);
    EXPECT_EQ(partial->GetInt("Resource-Wood"), 12);
    EXPECT_EQ(partial->GetString("Land_3_State"), std::string("a\0b", 3));
    EXPECT_FALSE(partial->HasKey("Resource-Wood_Multiplier"));
}

TEST(BatchJournal, ADamagedEntryIsRefusedWithTheStoreUntouched) {
    Journaled j;
    j.store->SetInt("Resource-Stone", 7);
    j.store->SetString("Land_1_State", "_Land_Unlocked_State");
    j.store->Commit();
    const Entry good = j.entries.at(0);
    struct Case {
        const char* name;
        Entry bytes;
        const char* says;
    };
    // An entry starts with a flags byte at 0 and a four-byte row count at 1 to 4, low byte first;
    // the first row's type is at 5. emptyKey claims one row of type 1 and is zero from there on,
    // so its key has no length.
    Entry badType = good, badFlags = good, hugeCount = good,
          emptyKey = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    badType[5] = 9;
    badFlags[0] = 7;
    // Four bytes of 0xff read as 4294967295 rows, far more than the entry's bytes could hold.
    hugeCount[1] = hugeCount[2] = hugeCount[3] = hugeCount[4] = 0xff;
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"cut inside a row", Entry(good.begin(), good.end() - 3), "ends inside a row's text"},
        {"a good batch then a cut one",
         [&] {
             Entry e = good;
             // Seven bytes are the whole five-byte header, which claims 2 rows, and two bytes of
             // the first row. The good batch in front must not be applied either, so the whole
             // entry has to be checked before the first write.
             e.insert(e.end(), good.begin(), good.begin() + 7);
             return e;
         }(),
         "claims 2 rows"},
        {"unknown row type", badType, "row's type is 9"},
        {"unknown flags", badFlags, "flags are 7"},
        {"a row count past the end", hugeCount, "claims 4294967295 rows"},
        {"an empty key", emptyKey, "empty key"},
    };
    for (const Case& c : cases) {
        auto store = PreferencesStore::InMemory();
        store->SetInt("kept", 1);
        try {
            BatchJournal::Apply(c.bytes.data(), c.bytes.size(), *store);
            ADD_FAILURE() << c.name << ": applied";
        } catch (const BatchJournal::Malformed& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(store->GetInt("kept"), 1) << c.name;
        EXPECT_FALSE(store->HasKey("Resource-Stone")) << c.name;
    }
    // Check counts the rows without a store: one for the int and one for the string.
    EXPECT_EQ(BatchJournal::Check(good.data(), good.size()), 2u);
}

}  // namespace
}  // namespace engine
