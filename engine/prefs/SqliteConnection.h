#pragma once
// The SQLite calls the preferences store's files share: opening a connection, running or
// preparing a statement, and the one rule for what a failure while opening means (the file goes
// aside, or the store refuses to start).
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs_detail {

// The file holds nothing SQLite can read as our store; it is set aside, never overwritten.
struct UnusableFile {
    std::string reason;
};

// Corruption means the file is unreadable and goes aside (UnusableFile); anything else (no
// permission, full or failing disk, another process holding a lock) says nothing about the file's
// contents, so the store refuses to start (std::runtime_error) rather than set aside saves that
// are fine; running out of memory throws std::bad_alloc. `errorMeansUnusable` counts a plain SQL error as the file's
// fault too.
[[noreturn]] void Fail(sqlite3* connection, int rc, std::string_view doing, const std::filesystem::path& file,
                       bool errorMeansUnusable = false);

// Closes a connection that never became a store's, without folding its log into a file that may
// be about to be set aside.
struct ConnectionGuard {
    sqlite3* connection = nullptr;
    ~ConnectionGuard();
    sqlite3* Release() {
        sqlite3* c = connection;
        connection = nullptr;
        return c;
    }
};

// A connection of its own to `file` for one thread at a time; refuses a read-only file.
sqlite3* OpenConnection(const std::filesystem::path& file, int flags, int busyTimeoutMs);
void Exec(sqlite3* connection, const char* sql, const std::filesystem::path& file, bool errorMeansUnusable = false);
// The first column of the first row.
std::string QueryText(sqlite3* connection, const char* sql, const std::filesystem::path& file);
// A statement prepared to be kept; failing to prepare it means the file's table is not ours.
sqlite3_stmt* Prepare(sqlite3* connection, const char* sql, const std::filesystem::path& file);

}  // namespace engine::prefs_detail
