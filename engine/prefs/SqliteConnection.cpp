#include "engine/prefs/SqliteConnection.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "engine/prefs/SqliteAllocator.h"

namespace engine::prefs_detail {

namespace {

namespace fs = std::filesystem;

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string Describe(sqlite3* connection, int rc) {
    const char* message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc);
    std::string text = message ? message : sqlite3_errstr(rc);
    // "unable to open database file" and the like say nothing of the cause.
    if (int error = connection ? sqlite3_system_errno(connection) : 0)
        text += std::string(" (") + std::strerror(error) + ")";
    return text;
}

}  // namespace

void Fail(sqlite3* connection, int rc, std::string_view doing, const fs::path& file, bool errorMeansUnusable) {
    // Said as the game's own running out of memory is: the file is not at fault. Mapping the
    // log's index can fail for want of address space too, reported as an I/O error.
    if ((rc & 0xff) == SQLITE_NOMEM || (connection && sqlite3_system_errno(connection) == ENOMEM))
        throw std::bad_alloc();
    std::string reason = std::string(doing) + ": " + Describe(connection, rc);
    if (IsCorruption(rc) || (errorMeansUnusable && (rc & 0xff) == SQLITE_ERROR)) throw UnusableFile{reason};
    throw std::runtime_error("Cannot use the preferences store " + file.string() + " (" + reason + ")");
}

ConnectionGuard::~ConnectionGuard() {
    if (!connection) return;
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(connection);
}

void Exec(sqlite3* connection, const char* sql, const fs::path& file, bool errorMeansUnusable) {
    int rc = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(connection, rc, sql, file, errorMeansUnusable);
}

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

}  // namespace engine::prefs_detail
