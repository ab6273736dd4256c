/*
 * Turns a batch of preference writes into one SQLite transaction. Values are bound into prepared
 * multi-row inserts and reach SQLite only when a group is full, so Begin, the deletes, BeginRows,
 * the writes and Commit must come in that order. Each statement run leaves its result code in one
 * shared field, which the error queries read afterwards. Commits also report the log's length to a
 * hook, which asks the checkpointer for work once the log is long enough.
 */
#include "engine/prefs/PreferencesDatabase.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/prefs/StoreFileLock.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/WalCheckpointer.h"

// The statements prepared once for the life of the store, and a batch written through them.
namespace engine {

using prefs_detail::Prepare;

namespace {
namespace fs = std::filesystem;
}  // namespace

struct PreferencesDatabase::Statements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* writeRows[ROWS_PER_STATEMENT] = {};  // [n - 1] writes n rows

    // Finalizing a null statement does nothing, so a set only partly prepared when opening failed
    // is released the same way.
    ~Statements() {
        for (sqlite3_stmt* s : {begin, commit, rollback, erase, eraseAll}) sqlite3_finalize(s);
        for (sqlite3_stmt* s : writeRows) sqlite3_finalize(s);
    }
};

PreferencesDatabase::PreferencesDatabase(sqlite3* connection, std::unique_ptr<StoreFileLock> lock)
    : _lock(std::move(lock)), _connection(connection), _statements(std::make_unique<Statements>()) {}

PreferencesDatabase::~PreferencesDatabase() {
    // The hook reaches through _checkpointer, so it is removed before that pointer is reset.
    sqlite3_wal_hook(_connection, nullptr, nullptr);
    _checkpointer.reset();
    // Statements go before the connection: sqlite3_close_v2 would otherwise keep it open until the
    // last one is finalized.
    _statements.reset();
    // A file given up on while opening is left as found, its log not folded in.
    if (!_ready) sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(_connection);
}

void PreferencesDatabase::PrepareStatements(const fs::path& file) {
    Statements& s = *_statements;
    s.begin = Prepare(_connection, "BEGIN", file);
    s.commit = Prepare(_connection, "COMMIT", file);
    s.rollback = Prepare(_connection, "ROLLBACK", file);
    std::string sql = "INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES (?, ?, ?, ?, ?)";
    for (std::size_t rows = 1; rows <= ROWS_PER_STATEMENT; ++rows) {
        if (rows > 1) sql += ", (?, ?, ?, ?, ?)";
        s.writeRows[rows - 1] = Prepare(_connection, sql.c_str(), file);
    }
    s.erase = Prepare(_connection, "DELETE FROM prefs WHERE key = ?1", file);
    s.eraseAll = Prepare(_connection, "DELETE FROM prefs", file);
}

// SQLite calls this on the committing thread after each commit to the log, so it only posts a
// request.
int PreferencesDatabase::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= CHECKPOINT_PAGES) static_cast<PreferencesDatabase*>(self)->_checkpointer->Request();
    return SQLITE_OK;
}

// None of these statements returns rows, so one step ending in SQLITE_DONE is success. The reset
// makes the statement reusable but keeps its bindings.
bool PreferencesDatabase::Run(sqlite3_stmt* statement) {
    _lastResult = sqlite3_step(statement);
    sqlite3_reset(statement);
    return _lastResult == SQLITE_DONE;
}

bool PreferencesDatabase::Begin() { return Run(_statements->begin); }
bool PreferencesDatabase::Commit() { return Run(_statements->commit); }
bool PreferencesDatabase::DeleteAll() { return Run(_statements->eraseAll); }

// `count` must match the writes that follow: with fewer, the last group never fills and its rows
// are never sent.
void PreferencesDatabase::BeginRows(std::size_t count) {
    if (_rows) sqlite3_reset(_rows);
    _rows = nullptr;
    _rowsBound = 0;
    _rowsLeft = count;
}

void PreferencesDatabase::Rollback() {
    BeginRows(0);
    // SQLite may already have rolled back by itself after an error such as a full disk; a second
    // ROLLBACK would only fail.
    if (sqlite3_get_autocommit(_connection)) return;
    // Kept across the ROLLBACK, whose own result would otherwise hide why the batch failed.
    int failure = _lastResult;
    Run(_statements->rollback);
    _lastResult = failure;
}

// Deleting a key that has no row still succeeds.
bool PreferencesDatabase::Delete(std::string_view key) {
    sqlite3_stmt* s = _statements->erase;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(s);
}

// Keys and texts are bound without a copy, so their memory must stay put until the group they
// belong to has run, not just until this returns.
bool PreferencesDatabase::Write(std::string_view key, PreferenceType type, int intValue, double floatValue,
                                std::string_view stringValue) {
    if (!_rows) {
        // With 35 rows announced the groups are 16, 16 and 3. Writes beyond the count go one to a
        // statement.
        _rowsInStatement = std::clamp<std::size_t>(_rowsLeft, 1, ROWS_PER_STATEMENT);
        _rows = _statements->writeRows[_rowsInStatement - 1];
        _rowsBound = 0;
    }
    sqlite3_stmt* s = _rows;
    // The third row of a group starts at 10 and fills parameters 11 to 15.
    const int at = static_cast<int>(_rowsBound) * 5;
    sqlite3_bind_text(s, at + 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, at + 2, static_cast<int>(type));
    // Unused value columns are bound to null explicitly, since the statement still holds the
    // bindings of its previous use.
    if (type == PreferenceType::Int)
        sqlite3_bind_int(s, at + 3, intValue);
    else
        sqlite3_bind_null(s, at + 3);
    if (type == PreferenceType::Float)
        sqlite3_bind_double(s, at + 4, floatValue);
    else
        sqlite3_bind_null(s, at + 4);
    if (type == PreferenceType::String)
        sqlite3_bind_text(s, at + 5, stringValue.data(), static_cast<int>(stringValue.size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(s, at + 5);
    if (_rowsLeft > 0) --_rowsLeft;
    // True here means only that the row is bound; a failure shows in the call that completes the
    // group.
    if (++_rowsBound < _rowsInStatement) return true;
    _rows = nullptr;
    return Run(s);
}

bool PreferencesDatabase::WriteInt(std::string_view key, int value) {
    return Write(key, PreferenceType::Int, value, 0, {});
}
bool PreferencesDatabase::WriteFloat(std::string_view key, float value) {
    return Write(key, PreferenceType::Float, 0, static_cast<double>(value), {});
}
bool PreferencesDatabase::WriteString(std::string_view key, std::string_view value) {
    // An empty view may carry a null pointer, which SQLite would store as NULL rather than "".
    return Write(key, PreferenceType::String, 0, 0, value.data() ? value : std::string_view(""));
}

std::string PreferencesDatabase::LastError() const { return sqlite3_errstr(_lastResult); }

// The low byte of an extended result code is its primary code: 778 gives 10, an I/O error, not a
// full disk.
bool PreferencesDatabase::LastFailureWasFullDisk() const { return (_lastResult & 0xff) == SQLITE_FULL; }

std::uint64_t PreferencesDatabase::RequestCheckpoint() { return _checkpointer->Request(); }

int PreferencesDatabase::TakeCheckpointError() { return _checkpointer->TakeError(); }

std::uint64_t PreferencesDatabase::CheckpointsCompleted() const { return _checkpointer->Completed(); }

std::uint64_t PreferencesDatabase::CheckpointsAttempted() const { return _checkpointer->Attempted(); }

bool PreferencesDatabase::FileVanished() const { return _lock && _lock->Vanished(); }

const fs::path& PreferencesDatabase::File() const { return _lock->File(); }

}  // namespace engine
