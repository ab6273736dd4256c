// The page size of the store's file: a frame's commit writes each page it changed in full.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

int PageSize(const fs::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr);
    const int size = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return size;
}

// A new store gets small pages; one kept with large pages (as stores were once made) keeps every
// value and moves to small pages when it opens.
TEST(PreferencesStorePages, NewAndOldStoresEndWithSmallPagesAndEveryValue) {
    kit::TempFolder folder("hatchvale-pages");
    const fs::path fresh = folder.Path() / "fresh.sqlite";
    PreferencesStore::OpenFile(fresh)->SetInt("a", 1);
    EXPECT_EQ(PageSize(fresh), 512);

    const fs::path old = folder.Path() / "old.sqlite";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(old.c_str(), &db), SQLITE_OK);
        const char* make =
            "PRAGMA page_size=4096; PRAGMA journal_mode=WAL;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
            "svalue TEXT) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES('Level', 1, 7, NULL, NULL), ('Speed', 2, NULL, 1.5, NULL),"
            " ('Land_3_State', 3, NULL, NULL, '_Land_Unlocked_State');";
        ASSERT_EQ(sqlite3_exec(db, make, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    ASSERT_EQ(PageSize(old), 4096);
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        auto store = PreferencesStore::OpenFile(old);
        EXPECT_EQ(store->GetInt("Level"), 7 + open);
        EXPECT_EQ(store->GetFloat("Speed"), 1.5f);
        EXPECT_EQ(store->GetString("Land_3_State"), "_Land_Unlocked_State");
        store->SetInt("Level", 8 + open);
    }
    EXPECT_EQ(PageSize(old), 512);
    EXPECT_EQ(PreferencesStore::OpenFile(old)->GetInt("Level"), 9);
}

}  // namespace
}  // namespace engine
