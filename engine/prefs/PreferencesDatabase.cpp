#include "engine/prefs/PreferencesDatabase.h"
#include "engine/prefs/SqliteAllocator.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/files/FileLock.h"
#include "engine/files/PathProblem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/WalCheckpointer.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A frame may wait this long for another process holding the store's write lock.
constexpr int WRITER_BUSY_TIMEOUT_MS = 100;
constexpr int CHECKPOINTER_BUSY_TIMEOUT_MS = 2000;
// A log that grew during a burst of writes (a first save, a wipe) is cut back to this size once
// it is checkpointed; well above what play between two checkpoints writes, so the frame thread
// does not truncate the file in normal play.
constexpr int JOURNAL_SIZE_LIMIT_BYTES = 16 << 20;

// The file holds nothing SQLite can read as our store; it is set aside, never overwritten.
struct UnusableFile {
    std::string reason;
};

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string Describe(sqlite3* connection, int rc) {
    const char* message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc);
    std::string text = message ? message : sqlite3_errstr(rc);
    // "unable to open database file" and the like say nothing of the cause.
    if (int error = connection ? sqlite3_system_errno(connection) : 0) text += std::string(" (") + std::strerror(error) + ")";
    return text;
}

// What SQLite would only call "unable to open database file", or a read-only database, named
// with the path at fault: the file and the log and index beside it must be files this process
// may read and write.
void CheckFiles(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path path = file.string() + suffix;
        std::string problem;
        if (std::string what = NotAFile(path); !what.empty()) problem = path.string() + " is " + what + ", not a file";
        std::error_code ignored;
        if (problem.empty() && fs::exists(path, ignored) && ::access(path.c_str(), R_OK | W_OK) != 0)
            problem = OpenError(path, errno);
        if (!problem.empty())
            throw std::runtime_error("Cannot use the preferences store " + file.string() + " (" + problem + ")");
    }
}

// Corruption means the file is unreadable and goes aside; anything else (no permission, full or
// failing disk, another process holding a lock) says nothing about the file's contents, so the
// store refuses to start rather than set aside saves that are fine.
[[noreturn]] void Fail(sqlite3* connection, int rc, std::string_view doing, const fs::path& file,
                       bool errorMeansUnusable = false) {
    std::string reason = std::string(doing) + ": " + Describe(connection, rc);
    if (IsCorruption(rc) || (errorMeansUnusable && (rc & 0xff) == SQLITE_ERROR)) throw UnusableFile{reason};
    throw std::runtime_error("Cannot use the preferences store " + file.string() + " (" + reason + ")");
}

// Closes a connection that never became a store's, without folding its log into a file that may
// be about to be set aside.
struct ConnectionGuard {
    sqlite3* connection = nullptr;
    ~ConnectionGuard() {
        if (!connection) return;
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(connection);
    }
    sqlite3* Release() {
        sqlite3* c = connection;
        connection = nullptr;
        return c;
    }
};

void Exec(sqlite3* connection, const char* sql, const fs::path& file, bool errorMeansUnusable = false) {
    int rc = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(connection, rc, sql, file, errorMeansUnusable);
}

// The first column of the first row.
std::string QueryText(sqlite3* connection, const char* sql, const fs::path& file) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) Fail(connection, rc, sql, file);
    rc = sqlite3_step(statement);
    std::string text;
    if (rc == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        if (value) text = reinterpret_cast<const char*>(value);
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(connection, rc, sql, file);
    return text;
}

sqlite3* OpenConnection(const fs::path& file, int flags, int busyTimeoutMs) {
    InstallSqliteRecyclingAllocator();
    ConnectionGuard guard;
    // Each connection is used by one thread at a time (the frame thread, or the storage thread),
    // so SQLite's per-call connection mutex would only cost time.
    int rc = sqlite3_open_v2(file.c_str(), &guard.connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) Fail(guard.connection, rc, "opening", file);
    sqlite3_extended_result_codes(guard.connection, 1);
    if (sqlite3_db_readonly(guard.connection, "main") == 1)
        throw std::runtime_error("Cannot use the preferences store " + file.string() +
                                 " (the file is read-only; saves would be lost)");
    sqlite3_busy_timeout(guard.connection, busyTimeoutMs);
    return guard.Release();
}

sqlite3_stmt* Prepare(sqlite3* connection, const char* sql, const fs::path& file) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    // An error here means the table is not the one we write (another program's file, or one
    // from a newer version with another layout).
    if (rc != SQLITE_OK) Fail(connection, rc, "preparing the store's statements", file, true);
    return statement;
}

void CreateParentFolder(const fs::path& file) {
    fs::path parent = file.parent_path();
    if (parent.empty()) return;
    std::error_code error;
    fs::create_directories(parent, error);
    if (error)
        throw std::runtime_error("Cannot create the folder " + parent.string() + " for the preferences store " +
                                 file.string() + " (" + error.message() + ")");
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

bool AnyExists(const fs::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(fs::path(file.string() + suffix), error) || error) return true;
    return false;
}

// Moves the file and its log aside together (the log belongs to that file, and would be replayed
// into a fresh store left next to it). Returns the new name.
fs::path MoveAside(const fs::path& file) {
    std::string base = file.string() + ".corrupt-" + Timestamp();
    fs::path aside = base;
    for (int n = 2; AnyExists(aside); ++n) aside = base + "-" + std::to_string(n);

    std::error_code error;
    fs::rename(file, aside, error);
    if (error)
        throw std::runtime_error("The preferences store " + file.string() +
                                 " cannot be read and cannot be moved aside to " + aside.string() + " (" +
                                 error.message() + ")");
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file.string() + suffix;
        if (!fs::exists(from, error)) continue;
        fs::rename(from, fs::path(aside.string() + suffix), error);
        if (error) fs::remove(from, error);
        if (error)
            throw std::runtime_error("Cannot clear " + from.string() + " left by an unreadable preferences store (" +
                                     error.message() + ")");
    }
    return aside;
}

// Only the store's own table may be in the file (and the index SQLite keeps for its key): a
// file with anything else belongs to another program, and one whose table is laid out otherwise
// (no key, so that writes append instead of replace) would read back the oldest values.
// Returns whether the table is there; throws UnusableFile for anything else.
bool CheckSchema(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &statement, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "reading the file's layout", file);
    bool found = false;
    std::string foreign;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const char* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const std::string_view t = type ? type : "", n = name ? name : "";
        if (t == "table" && n == "prefs") found = true;
        else if (!(t == "index" && n.starts_with("sqlite_autoindex_prefs_")) && foreign.empty())
            foreign = std::string(t) + " '" + std::string(n) + "'";
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) Fail(db, rc, "reading the file's layout", file);
    if (!foreign.empty()) throw UnusableFile{"it holds the " + foreign + ", which is not this game's: another program's file"};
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
        const bool key = sqlite3_column_int(statement, 5) != 0;
        if (!wrong.empty()) {
            ++n;
            continue;
        }
        if (n >= std::size(EXPECTED)) wrong = "it has an extra column '" + std::string(name ? name : "") + "'";
        else if (std::string_view(name ? name : "") != EXPECTED[n].name || std::string_view(type ? type : "") != EXPECTED[n].type)
            wrong = "column " + std::to_string(n + 1) + " is '" + std::string(name ? name : "") + " " +
                    std::string(type ? type : "") + "', not '" + EXPECTED[n].name + " " + EXPECTED[n].type + "'";
        else if (key != EXPECTED[n].key)
            wrong = EXPECTED[n].key ? "its key column is not its primary key" : "column '" + std::string(EXPECTED[n].name) + "' is part of its key";
        ++n;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) Fail(db, rc, "reading the file's layout", file);
    if (wrong.empty() && n < std::size(EXPECTED)) wrong = "it has " + std::to_string(n) + " of the 5 columns";
    if (!wrong.empty()) throw UnusableFile{"its prefs table is not laid out as this game's: " + wrong};
    return true;
}

// One row as the store reads it, or false when it is not a whole entry of a known type whose
// value fits that type (an edited file can hold 4294967298 under an int key, which must not
// read back as 2).
bool ReadRow(sqlite3_stmt* select, PreferenceRow& row) {
    const unsigned char* key = sqlite3_column_text(select, 0);
    int type = sqlite3_column_int(select, 1);
    if (!key || type < static_cast<int>(PreferenceType::Int) || type > static_cast<int>(PreferenceType::String)) return false;
    if (type == static_cast<int>(PreferenceType::Int)) {
        const sqlite3_int64 value = sqlite3_column_int64(select, 2);
        if (sqlite3_column_type(select, 2) != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max())
            return false;
    }
    if (type == static_cast<int>(PreferenceType::Float)) {
        const double value = sqlite3_column_double(select, 3);
        const int stored = sqlite3_column_type(select, 3);
        if ((stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) || !std::isfinite(value) ||
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return false;
    }
    row.key.assign(reinterpret_cast<const char*>(key), static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    row.type = static_cast<PreferenceType>(type);
    row.intValue = sqlite3_column_int(select, 2);
    row.floatValue = static_cast<float>(sqlite3_column_double(select, 3));
    row.stringValue.clear();
    if (const unsigned char* text = sqlite3_column_text(select, 4))
        row.stringValue.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(select, 4)));
    return true;
}

void LoadRows(sqlite3* db, const fs::path& file, std::vector<PreferenceRow>& rows) {
    sqlite3_stmt* select = Prepare(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", file);
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (!ReadRow(select, rows.emplace_back())) {
            rows.pop_back();
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) Fail(db, rc, "reading the stored preferences", file);
    if (skipped > 0)
        Log::Warning("The preferences store " + file.string() + " has " + std::to_string(skipped) +
                     (skipped == 1 ? " entry" : " entries") +
                     " of an unknown type or with a value that does not fit its type; they are left as they are and "
                     "read as absent.");
}

// What can still be read from a file that is about to be set aside: every row that reads back
// whole, with a value of its own type. A damaged page stops a scan, so the table is read from
// both ends; in a table without a key (writes appended) the newest row of a key is the last.
std::vector<PreferenceRow> Salvage(const fs::path& file) {
    std::vector<PreferenceRow> rows;
    ConnectionGuard guard;
    if (sqlite3_open_v2(file.c_str(), &guard.connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return rows;
    std::unordered_map<std::string, std::size_t> at;
    auto scan = [&](const char* sql, bool laterWins) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(guard.connection, sql, -1, &select, nullptr) != SQLITE_OK) return false;
        static constexpr int VALUE_TYPES[] = {0, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT};
        PreferenceRow row;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            if (!ReadRow(select, row)) continue;
            const int column = static_cast<int>(row.type) + 1;
            if (sqlite3_column_type(select, column) != VALUE_TYPES[static_cast<int>(row.type)]) continue;
            auto [it, added] = at.try_emplace(row.key, rows.size());
            if (added) rows.push_back(row);
            else if (laterWins) rows[it->second] = row;
        }
        sqlite3_finalize(select);
        return rc == SQLITE_DONE;
    };
    constexpr const char* COLUMNS = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";
    if (scan(COLUMNS, true)) return rows;
    if (!scan((std::string(COLUMNS) + " ORDER BY rowid DESC").c_str(), false))
        scan((std::string(COLUMNS) + " ORDER BY key DESC").c_str(), false);
    return rows;
}

// SQLite's reports can span lines; the notice is one.
std::string OneLine(std::string text) {
    constexpr std::size_t MAXIMUM = 200;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > MAXIMUM) text = text.substr(0, MAXIMUM) + "...";
    return text;
}

}  // namespace

struct PreferencesDatabase::Statements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* writeRows[ROWS_PER_STATEMENT] = {};  // [n - 1] writes n rows

    ~Statements() {
        for (sqlite3_stmt* s : {begin, commit, rollback, erase, eraseAll}) sqlite3_finalize(s);
        for (sqlite3_stmt* s : writeRows) sqlite3_finalize(s);
    }
};

PreferencesDatabase::PreferencesDatabase(sqlite3* connection, std::unique_ptr<FileLock> lock)
    : _lock(std::move(lock)), _connection(connection), _statements(std::make_unique<Statements>()) {}

PreferencesDatabase::~PreferencesDatabase() {
    sqlite3_wal_hook(_connection, nullptr, nullptr);
    _checkpointer.reset();
    _statements.reset();
    // A file given up on while opening is left as found, its log not folded in.
    if (!_ready) sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(_connection);
}

std::unique_ptr<PreferencesDatabase> PreferencesDatabase::Open(const fs::path& file,
                                                               std::vector<PreferenceRow>& rows,
                                                               std::string* notice) {
    if (notice) notice->clear();
    rows.clear();
    CreateParentFolder(file);
    CheckFiles(file);
    // Before anything reads the file: a second copy of the game must not set aside, or write
    // into, a store that the first one is using.
    std::unique_ptr<FileLock> lock;
    try {
        lock = FileLock::TryAcquire(fs::path(file.string() + ".lock"));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Cannot use the preferences store " + file.string() + " (" + e.what() + ")");
    }
    if (!lock) throw PreferencesStore::InUse(file);
    std::string reason;
    try {
        return OpenAndLoad(file, rows, lock);
    } catch (const UnusableFile& unusable) {
        reason = unusable.reason;
    }
    rows.clear();
    std::vector<PreferenceRow> kept = Salvage(file);
    fs::path aside = MoveAside(file);
    if (notice) {
        *notice = "The preferences store " + file.string() + " could not be read (" + OneLine(reason) + "); it was moved to " +
                  aside.string() + " and a fresh store was started";
        *notice += kept.empty() ? " (nothing in it could be carried over)."
                                : " with the " + std::to_string(kept.size()) + " entries that still read back intact.";
    }
    std::unique_ptr<PreferencesDatabase> database;
    try {
        database = OpenAndLoad(file, rows, lock);
    } catch (const UnusableFile& unusable) {
        throw std::runtime_error("Cannot start a fresh preferences store " + file.string() + " (" +
                                 unusable.reason + ")");
    }
    if (kept.empty()) return database;
    PreferencesDatabase& db = *database;
    bool ok = db.Begin();
    db.BeginRows(kept.size());
    for (const PreferenceRow& row : kept) {
        if (!ok) break;
        switch (row.type) {
            case PreferenceType::Int: ok = db.WriteInt(row.key, row.intValue); break;
            case PreferenceType::Float: ok = db.WriteFloat(row.key, row.floatValue); break;
            case PreferenceType::String: ok = db.WriteString(row.key, row.stringValue); break;
            case PreferenceType::None: break;
        }
    }
    if (!ok || !db.Commit()) {
        db.Rollback();
        throw std::runtime_error("Cannot start a fresh preferences store " + file.string() + " (writing the " +
                                 std::to_string(kept.size()) + " entries carried over: " + db.LastError() + ")");
    }
    rows = std::move(kept);
    return database;
}

std::unique_ptr<PreferencesDatabase> PreferencesDatabase::OpenAndLoad(const fs::path& file,
                                                                      std::vector<PreferenceRow>& rows,
                                                                      std::unique_ptr<FileLock>& lock) {
    sqlite3* connection = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, WRITER_BUSY_TIMEOUT_MS);
    // The lock goes with the database, and comes back if this attempt fails.
    std::unique_ptr<PreferencesDatabase> database(new PreferencesDatabase(connection, std::move(lock)));
    struct GiveBack {
        std::unique_ptr<PreferencesDatabase>& database;
        std::unique_ptr<FileLock>& lock;
        ~GiveBack() {
            if (database && !database->_ready) lock = std::move(database->_lock);
        }
    } giveBack{database, lock};
    sqlite3* db = database->_connection;

    // Everything up to the journal switch only reads, so a file that turns out unusable goes
    // aside exactly as it was found.
    std::string check = QueryText(db, "PRAGMA quick_check", file);
    if (check != "ok") throw UnusableFile{"integrity check failed: " + check};
    const bool existing = CheckSchema(db, file);
    if (existing) {
        database->PrepareStatements(file);
        LoadRows(db, file, rows);
    }

    std::string mode = QueryText(db, "PRAGMA journal_mode=WAL", file);
    if (mode != "wal")
        throw std::runtime_error("Cannot use the preferences store " + file.string() +
                                 " (its disk does not support a write-ahead log; journal mode is " + mode + ")");
    // A commit reaches the log without a sync: it survives a crash of the game, and only a power
    // loss can take back the last few. Checkpoints are ours to schedule, off the frame thread.
    Exec(db, "PRAGMA synchronous=NORMAL", file);
    Exec(db, "PRAGMA wal_autocheckpoint=0", file);
    Exec(db, ("PRAGMA journal_size_limit=" + std::to_string(JOURNAL_SIZE_LIMIT_BYTES)).c_str(), file);
    if (!existing) {
        Exec(db,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
             "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID",
             file);
        database->PrepareStatements(file);
    }

    ConnectionGuard checkpointer{OpenConnection(file, SQLITE_OPEN_READWRITE, CHECKPOINTER_BUSY_TIMEOUT_MS)};
    Exec(checkpointer.connection, "PRAGMA synchronous=NORMAL", file);
    Exec(checkpointer.connection, "PRAGMA wal_autocheckpoint=0", file);
    database->_checkpointer = std::make_unique<WalCheckpointer>(checkpointer.Release());
    // Replaces SQLite's own automatic checkpoint hook, which would run on the frame thread.
    sqlite3_wal_hook(db, &PreferencesDatabase::OnWalCommit, database.get());
    database->_ready = true;
    return database;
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

int PreferencesDatabase::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= CHECKPOINT_PAGES) static_cast<PreferencesDatabase*>(self)->_checkpointer->Request();
    return SQLITE_OK;
}

bool PreferencesDatabase::Run(sqlite3_stmt* statement) {
    _lastResult = sqlite3_step(statement);
    sqlite3_reset(statement);
    return _lastResult == SQLITE_DONE;
}

bool PreferencesDatabase::Begin() { return Run(_statements->begin); }
bool PreferencesDatabase::Commit() { return Run(_statements->commit); }
bool PreferencesDatabase::DeleteAll() { return Run(_statements->eraseAll); }

void PreferencesDatabase::BeginRows(std::size_t count) {
    if (_rows) sqlite3_reset(_rows);
    _rows = nullptr;
    _rowsBound = 0;
    _rowsLeft = count;
}

void PreferencesDatabase::Rollback() {
    BeginRows(0);
    if (sqlite3_get_autocommit(_connection)) return;
    int failure = _lastResult;
    Run(_statements->rollback);
    _lastResult = failure;
}

bool PreferencesDatabase::Delete(std::string_view key) {
    sqlite3_stmt* s = _statements->erase;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(s);
}

bool PreferencesDatabase::Write(std::string_view key, PreferenceType type, int intValue, double floatValue,
                                std::string_view stringValue) {
    if (!_rows) {
        _rowsInStatement = std::clamp<std::size_t>(_rowsLeft, 1, ROWS_PER_STATEMENT);
        _rows = _statements->writeRows[_rowsInStatement - 1];
        _rowsBound = 0;
    }
    sqlite3_stmt* s = _rows;
    const int at = static_cast<int>(_rowsBound) * 5;
    sqlite3_bind_text(s, at + 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, at + 2, static_cast<int>(type));
    if (type == PreferenceType::Int) sqlite3_bind_int(s, at + 3, intValue); else sqlite3_bind_null(s, at + 3);
    if (type == PreferenceType::Float) sqlite3_bind_double(s, at + 4, floatValue); else sqlite3_bind_null(s, at + 4);
    if (type == PreferenceType::String)
        sqlite3_bind_text(s, at + 5, stringValue.data(), static_cast<int>(stringValue.size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(s, at + 5);
    if (_rowsLeft > 0) --_rowsLeft;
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

bool PreferencesDatabase::LastFailureWasFullDisk() const { return (_lastResult & 0xff) == SQLITE_FULL; }

std::uint64_t PreferencesDatabase::RequestCheckpoint() { return _checkpointer->Request(); }

int PreferencesDatabase::TakeCheckpointError() { return _checkpointer->TakeError(); }

std::uint64_t PreferencesDatabase::CheckpointsCompleted() const { return _checkpointer->Completed(); }

std::uint64_t PreferencesDatabase::CheckpointsAttempted() const { return _checkpointer->Attempted(); }

}  // namespace engine
