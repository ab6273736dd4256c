#pragma once
// The SQLite file behind a PreferencesStore: opening (and setting aside a file that cannot be
// read), loading every row, and writing a batch in one transaction with statements prepared once
// for the life of the store.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFileLock;
class WalCheckpointer;

// Stored in the `type` column; None marks a key deleted in memory but not yet on disk.
enum class PreferenceType : int { None = 0, Int = 1, Float = 2, String = 3 };

struct PreferenceRow {
    std::string key;
    PreferenceType type = PreferenceType::None;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class PreferencesDatabase {
public:
    // The log is handed to the storage thread once it holds this many pages (of 512 bytes; a
    // frame's commit adds one or two). Kept small so that the log, which only starts over once a
    // checkpoint has copied all of it, never needs much room (about 50 KB): a nearly full disk (a
    // few hundred KB free) must still take every save. Each checkpoint syncs both files, so not
    // smaller: the syncs are what the disk is asked to write.
    static constexpr int CHECKPOINT_PAGES = 96;

    // Opens or creates `file` and reads every row into `rows`. See PreferencesStore::OpenFile.
    static std::unique_ptr<PreferencesDatabase> Open(const std::filesystem::path& file,
                                                     std::vector<PreferenceRow>& rows, std::string* notice);
    ~PreferencesDatabase();
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

    // Rows go several to a statement: a statement's fixed cost is most of the cost of a row.
    static constexpr std::size_t ROWS_PER_STATEMENT = 16;

    // One batch: Begin, deletes, BeginRows with the number of writes that follow, the writes,
    // Commit; Rollback after any of them fails.
    bool Begin();
    void BeginRows(std::size_t count);
    bool WriteInt(std::string_view key, int value);
    bool WriteFloat(std::string_view key, float value);
    bool WriteString(std::string_view key, std::string_view value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    bool Commit();
    void Rollback();

    // What the last failed call reported (for the one line the store logs).
    std::string LastError() const;
    int LastResult() const { return _lastResult; }
    // True when the last failure was the disk running out of room.
    bool LastFailureWasFullDisk() const;
    // Asks the storage thread for a checkpoint now: after a failed commit, the log starts over
    // (and so needs no more room) once a checkpoint has copied it into the file.
    // Returns the ticket of WalCheckpointer::Request.
    std::uint64_t RequestCheckpoint();
    // The latest failure of the storage thread as an SQLite result code, or 0; clears it.
    int TakeCheckpointError();
    std::uint64_t CheckpointsCompleted() const;
    // Checkpoints the storage thread has run, finished or failed.
    std::uint64_t CheckpointsAttempted() const;
    // True when the file this store writes is no longer at its path (see StoreFileLock).
    bool FileVanished() const;
    // The file SQLite has open: the store's path with its links resolved.
    const std::filesystem::path& File() const;

private:
    struct Statements;
    PreferencesDatabase(sqlite3* connection, std::unique_ptr<StoreFileLock> lock);
    static std::unique_ptr<PreferencesDatabase> OpenAndLoad(const std::filesystem::path& file,
                                                            std::vector<PreferenceRow>& rows,
                                                            std::unique_ptr<StoreFileLock>& lock);
    void PrepareStatements(const std::filesystem::path& file);
    bool Run(sqlite3_stmt* statement);
    bool Write(std::string_view key, PreferenceType type, int intValue, double floatValue,
               std::string_view stringValue);
    static int OnWalCommit(void* self, sqlite3* connection, const char* database, int pages);

    // Released last, once the connections are closed.
    std::unique_ptr<StoreFileLock> _lock;
    sqlite3* _connection;
    std::unique_ptr<Statements> _statements;
    std::unique_ptr<WalCheckpointer> _checkpointer;
    int _lastResult = 0;
    // The multi-row statement being filled.
    sqlite3_stmt* _rows = nullptr;
    std::size_t _rowsInStatement = 0;
    std::size_t _rowsBound = 0;
    std::size_t _rowsLeft = 0;
    bool _ready = false;  // fully opened
};

}  // namespace engine
