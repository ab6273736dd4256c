#include "engine/prefs/WalCheckpointer.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/prefs/BackgroundThread.h"

namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* connection) : _connection(connection) {
    try {
        _thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // A platform without threads (a page in the browser, whose files live in memory and
        // reach the disk on their own schedule): a checkpoint there is a copy in memory, cheap
        // enough to run where it is asked for.
        _inline = true;
    }
}

WalCheckpointer::~WalCheckpointer() {
    if (_inline) {
        Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
        sqlite3_close(_connection);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
    sqlite3_close(_connection);
}

std::uint64_t WalCheckpointer::Request() {
    if (_inline) {
        Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
        return Attempted();
    }
    std::uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _requested = true;
        ticket = _started + 1;
    }
    _wake.notify_one();
    return ticket;
}

void WalCheckpointer::Run() {
    RunInBackground();
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _requested || _stopping; });
        if (_stopping) break;
        _requested = false;
        ++_started;
        lock.unlock();
        // Passive: copies what it can without taking the write lock, so a commit on the frame
        // thread never waits behind it.
        Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
        lock.lock();
    }
    lock.unlock();
    // No more commits will come: empty the log so the next start has nothing to replay.
    Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

void WalCheckpointer::Checkpoint(int mode) {
    int rc = sqlite3_wal_checkpoint_v2(_connection, nullptr, mode, nullptr, nullptr);
    // Busy only means another checkpoint (another process) is running; the log stays intact and
    // the next request catches up.
    if (rc == SQLITE_OK)
        _completed.fetch_add(1, std::memory_order_relaxed);
    else if (rc != SQLITE_BUSY)
        _error.store(rc, std::memory_order_relaxed);
    _attempted.fetch_add(1, std::memory_order_release);
}

}  // namespace engine
