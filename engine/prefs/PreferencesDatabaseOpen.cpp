#include "engine/prefs/PreferencesDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "engine/files/PathProblem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/PreferencesTable.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/StoreFileLock.h"
#include "engine/prefs/WalCheckpointer.h"

// Opening the store's file: the checks before SQLite sees it, the connections and their settings,
// and setting aside a file that cannot be read, with what still reads back carried into a fresh one.
namespace engine {

using namespace prefs_detail;

namespace {

namespace fs = std::filesystem;

// A frame may wait this long for another process holding the store's write lock.
constexpr int WRITER_BUSY_TIMEOUT_MS = 100;
constexpr int CHECKPOINTER_BUSY_TIMEOUT_MS = 2000;
// A log that grew during a burst of writes (a first save, a wipe) is cut back to this size once
// it is checkpointed; well above what play between two checkpoints writes, so the frame thread
// does not truncate the file in normal play.
constexpr int JOURNAL_SIZE_LIMIT_BYTES = 16 << 20;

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

// A frame's commit writes each page it changed to the log, whole, and most frames change a row
// or two: small pages keep that near what changed. The store is a few KB, so the B-tree stays
// shallow.
constexpr int PAGE_BYTES = 512;

// Gives a new file small pages, or rebuilds a store kept with larger ones. A rebuild that fails (a
// full disk) leaves the store as it was: the page size only decides how much a commit writes.
void UseSmallPages(sqlite3* db, bool existing, const fs::path& file) {
    const std::string small = std::to_string(PAGE_BYTES);
    if (!existing) {
        Exec(db, ("PRAGMA page_size=" + small).c_str(), file);
        return;
    }
    if (QueryText(db, "PRAGMA page_size", file) == small) return;
    // The page size of a write-ahead log's database is fixed; the rebuild runs under a rollback
    // journal, so a crash halfway leaves the old file.
    const std::string rebuild = "PRAGMA journal_mode=DELETE; PRAGMA page_size=" + small + "; VACUUM;";
    sqlite3_exec(db, rebuild.c_str(), nullptr, nullptr, nullptr);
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

// SQLite's reports can span lines; the notice is one.
std::string OneLine(std::string text) {
    constexpr std::size_t MAXIMUM = 200;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > MAXIMUM) text = text.substr(0, MAXIMUM) + "...";
    return text;
}

}  // namespace

std::unique_ptr<PreferencesDatabase> PreferencesDatabase::Open(const fs::path& given, std::vector<PreferenceRow>& rows,
                                                               std::string* notice) {
    if (notice) notice->clear();
    rows.clear();
    // SQLite opens the file every link leads to: two links to one store share one log and one lock.
    CreateParentFolder(given);
    const fs::path file = StoreFileLock::Resolve(given);
    CreateParentFolder(file);
    CheckFiles(file);
    // Before anything reads the file: a second copy of the game must not set aside, or write
    // into, a store that the first one is using, by whatever path it reaches it.
    std::unique_ptr<StoreFileLock> lock;
    try {
        lock = StoreFileLock::TryAcquire(file);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Cannot use the preferences store " + file.string() + " (" + e.what() + ")");
    }
    if (!lock) throw PreferencesStore::InUse(given);
    std::string reason;
    try {
        return OpenAndLoad(file, rows, lock);
    } catch (const UnusableFile& unusable) {
        reason = unusable.reason;
    }
    rows.clear();
    std::vector<PreferenceRow> kept = Salvage(file);
    fs::path aside = MoveAside(file);
    if (!lock->Relock()) throw PreferencesStore::InUse(given);
    if (notice) {
        *notice = "The preferences store " + file.string() + " could not be read (" + OneLine(reason) +
                  "); it was moved to " + aside.string() + " and a fresh store was started";
        *notice += kept.empty() ? " (nothing in it could be carried over)."
                                : " with the " + std::to_string(kept.size()) + " entries that still read back intact.";
    }
    std::unique_ptr<PreferencesDatabase> database;
    try {
        database = OpenAndLoad(file, rows, lock);
    } catch (const UnusableFile& unusable) {
        throw std::runtime_error("Cannot start a fresh preferences store " + file.string() + " (" + unusable.reason +
                                 ")");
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
                                                                      std::unique_ptr<StoreFileLock>& lock) {
    sqlite3* connection = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, WRITER_BUSY_TIMEOUT_MS);
    // The lock goes with the database, and comes back if this attempt fails.
    std::unique_ptr<PreferencesDatabase> database(new PreferencesDatabase(connection, std::move(lock)));
    struct GiveBack {
        std::unique_ptr<PreferencesDatabase>& database;
        std::unique_ptr<StoreFileLock>& lock;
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

    UseSmallPages(db, existing, file);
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

}  // namespace engine
