#pragma once
// The store's one table in its file: checking that the file holds it as this game lays it out,
// reading its rows, and saving what still reads back from a damaged file before it goes aside.
#include <filesystem>
#include <vector>

#include "engine/prefs/PreferencesDatabase.h"

struct sqlite3;

namespace engine::prefs_detail {

// Only the store's own table may be in the file (and the index SQLite keeps for its key): a
// file with anything else belongs to another program, and one whose table is laid out otherwise
// (no key, so that writes append instead of replace) would read back the oldest values.
// Returns whether the table is there; throws UnusableFile for anything else.
bool CheckSchema(sqlite3* db, const std::filesystem::path& file);
// Every row of the table that is a whole entry of a known type; the others are logged once and
// left in the file.
void LoadRows(sqlite3* db, const std::filesystem::path& file, std::vector<PreferenceRow>& rows);
// What can still be read from a file that is about to be set aside: every row that reads back
// whole, with a value of its own type.
std::vector<PreferenceRow> Salvage(const std::filesystem::path& file);

}  // namespace engine::prefs_detail
