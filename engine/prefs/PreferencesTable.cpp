/*
 * Decides whether an SQLite file holds the expected prefs table and turns its rows into
 * PreferenceRow values. Two paths share the same row reader: the strict load throws through Fail
 * when a scan does not run to its end, while the salvage path treats such an error as the end of
 * one scan and keeps what it has. A single bad row never stops either path; it is skipped. Layout
 * problems are thrown as UnusableFile with the reason in words. No state is kept between calls
 * beyond the connection passed in.
 */
#include "engine/prefs/PreferencesTable.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteConnection.h"

namespace engine::prefs_detail {

namespace {

namespace fs = std::filesystem;

// One row as the store reads it, or false when it is not a whole entry of a known type whose
// value fits that type (an edited file can hold 4294967298 under an int key, which must not
// read back as 2).
bool ReadRow(sqlite3_stmt* select, PreferenceRow& row) {
    // Can be null even in a sound table, because SQLite allows NULL in a TEXT primary key.
    const unsigned char* key = sqlite3_column_text(select, 0);
    int type = sqlite3_column_int(select, 1);
    if (!key || type < static_cast<int>(PreferenceType::Int) || type > static_cast<int>(PreferenceType::String))
        return false;
    if (type == static_cast<int>(PreferenceType::Int)) {
        const sqlite3_int64 value = sqlite3_column_int64(select, 2);
        // The stored type is checked as well as the range: SQLite would convert NULL or
        // non-numeric text to 0, which would pass the range test alone.
        if (sqlite3_column_type(select, 2) != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max())
            return false;
    }
    if (type == static_cast<int>(PreferenceType::Float)) {
        const double value = sqlite3_column_double(select, 3);
        const int stored = sqlite3_column_type(select, 3);
        // A whole number is accepted as a float. The magnitude test comes before the cast below
        // because 1e39, for example, is a valid double but has no float value.
        if ((stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) || !std::isfinite(value) ||
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return false;
    }
    // The row is written only after the checks have passed, so a rejected one leaves the caller's
    // object as it was. The byte count is asked for after the text, so it is the length of that
    // UTF-8 form and embedded zero bytes survive.
    row.key.assign(reinterpret_cast<const char*>(key), static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    row.type = static_cast<PreferenceType>(type);
    row.intValue = sqlite3_column_int(select, 2);
    row.floatValue = static_cast<float>(sqlite3_column_double(select, 3));
    // Salvage reuses one row object, so a NULL text column must not keep the previous row's
    // string.
    row.stringValue.clear();
    if (const unsigned char* text = sqlite3_column_text(select, 4))
        row.stringValue.assign(reinterpret_cast<const char*>(text),
                               static_cast<std::size_t>(sqlite3_column_bytes(select, 4)));
    return true;
}

}  // namespace

bool CheckSchema(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &statement, nullptr);
    // Throws UnusableFile if the file is corrupt or not a database, bad_alloc if memory ran out,
    // and runtime_error for other causes such as a lock.
    if (rc != SQLITE_OK) Fail(db, rc, "reading the file's layout", file);
    bool found = false;
    std::string foreign;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const char* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const std::string_view t = type ? type : "", n = name ? name : "";
        // SQLite creates the autoindex itself for a primary key that is not the rowid, so it
        // counts as part of the table. The first other object found is the one named in the error.
        if (t == "table" && n == "prefs")
            found = true;
        else if (!(t == "index" && n.starts_with("sqlite_autoindex_prefs_")) && foreign.empty())
            foreign = std::string(t) + " '" + std::string(n) + "'";
    }
    // Finalized before the result is checked, since Fail throws and nothing else would release the
    // statement.
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) Fail(db, rc, "reading the file's layout", file);
    if (!foreign.empty())
        throw UnusableFile{"it holds the " + foreign + ", which is not this game's: another program's file"};
    // Foreign objects were ruled out first, so false means an empty layout rather than some other
    // program's database.
    if (!found) return false;

    struct Column {
        const char* name;
        const char* type;
        bool key;
    };
    static constexpr Column EXPECTED[] = {{"key", "TEXT", true},
                                          {"type", "INTEGER", false},
                                          {"ivalue", "INTEGER", false},
                                          {"fvalue", "REAL", false},
                                          {"svalue", "TEXT", false}};
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &statement, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "reading the file's layout", file);
    std::string wrong;
    std::size_t n = 0;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const char* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        // Column 5 of table_info is the column's position within the primary key, counted from 1,
        // or 0 when it is not part of it.
        const bool key = sqlite3_column_int(statement, 5) != 0;
        if (!wrong.empty()) {
            ++n;
            continue;
        }
        // Tested first because it guards the indexing of EXPECTED below: a sixth column arrives
        // with n at 5. Names and types must match in order and in letter case.
        if (n >= std::size(EXPECTED))
            wrong = "it has an extra column '" + std::string(name ? name : "") + "'";
        else if (std::string_view(name ? name : "") != EXPECTED[n].name ||
                 std::string_view(type ? type : "") != EXPECTED[n].type)
            wrong = "column " + std::to_string(n + 1) + " is '" + std::string(name ? name : "") + " " +
                    std::string(type ? type : "") + "', not '" + EXPECTED[n].name + " " + EXPECTED[n].type + "'";
        else if (key != EXPECTED[n].key)
            wrong = EXPECTED[n].key ? "its key column is not its primary key"
                                    : "column '" + std::string(EXPECTED[n].name) + "' is part of its key";
        ++n;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) Fail(db, rc, "reading the file's layout", file);
    // Too few columns shows only after the loop: three matching ones leave n at 3 and no complaint
    // so far.
    if (wrong.empty() && n < std::size(EXPECTED)) wrong = "it has " + std::to_string(n) + " of the 5 columns";
    if (!wrong.empty()) throw UnusableFile{"its prefs table is not laid out as this game's: " + wrong};
    return true;
}

void LoadRows(sqlite3* db, const fs::path& file, std::vector<PreferenceRow>& rows) {
    sqlite3_stmt* select = Prepare(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", file);
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // Each row is read straight into a new last element, which is taken off again if the row
        // is rejected.
        if (!ReadRow(select, rows.emplace_back())) {
            rows.pop_back();
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    // Rows read before the error are still in the caller's vector when this throws.
    if (rc != SQLITE_DONE) Fail(db, rc, "reading the stored preferences", file);
    if (skipped > 0)
        Log::Warning("The preferences store " + file.string() + " has " + std::to_string(skipped) +
                     (skipped == 1 ? " entry" : " entries") +
                     " of an unknown type or with a value that does not fit its type; they are left as they are and "
                     "read as absent.");
}

// A damaged page stops a scan, so the table is read from both ends; in a table without a key
// (writes appended) the newest row of a key is the last.
std::vector<PreferenceRow> Salvage(const fs::path& file) {
    std::vector<PreferenceRow> rows;
    ConnectionGuard guard;
    // SQLite can hand back a connection even when opening fails; the guard closes it either way,
    // without a checkpoint.
    if (sqlite3_open_v2(file.c_str(), &guard.connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        return rows;
    // Maps each key to its index in rows; an index stays valid when the vector reallocates.
    std::unordered_map<std::string, std::size_t> at;
    auto scan = [&](const char* sql, bool laterWins) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(guard.connection, sql, -1, &select, nullptr) != SQLITE_OK) return false;
        static constexpr int VALUE_TYPES[] = {0, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT};
        PreferenceRow row;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            if (!ReadRow(select, row)) continue;
            // Type 1 has its value in column 2, type 2 in column 3 and type 3 in column 4. This
            // test is stricter than ReadRow, which lets through a string entry whose text is NULL.
            const int column = static_cast<int>(row.type) + 1;
            if (sqlite3_column_type(select, column) != VALUE_TYPES[static_cast<int>(row.type)]) continue;
            auto [it, added] = at.try_emplace(row.key, rows.size());
            if (added)
                rows.push_back(row);
            else if (laterWins)
                rows[it->second] = row;
        }
        sqlite3_finalize(select);
        // False means the scan stopped early or could not be prepared, which tells the code below
        // to try another order.
        return rc == SQLITE_DONE;
    };
    constexpr const char* COLUMNS = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";
    if (scan(COLUMNS, true)) return rows;
    // Reached only when the forward scan broke off. The key order is the last resort, for when the
    // rowid scan also breaks off or the table has no rowid; its result is not checked, as whatever
    // was collected is returned.
    if (!scan((std::string(COLUMNS) + " ORDER BY rowid DESC").c_str(), false))
        scan((std::string(COLUMNS) + " ORDER BY key DESC").c_str(), false);
    return rows;
}

}  // namespace engine::prefs_detail
