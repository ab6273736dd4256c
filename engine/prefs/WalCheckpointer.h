#pragma once
// Copies the write-ahead log back into the store file on a storage thread of its own, through
// a second connection. A checkpoint syncs the disk and can take milliseconds, far more than a
// frame can spare, so the frame thread only asks for one and never waits for it. Where the
// platform cannot start a thread (a page in the browser), the checkpoint runs on the caller.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    // Takes ownership of `connection`, an open connection to the store file.
    explicit WalCheckpointer(sqlite3* connection);
    // Runs a last, truncating checkpoint, joins the thread and closes the connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Wakes the storage thread; cheap and allocation-free, safe to call every frame. Returns a
    // ticket: once Attempted() reaches it, a checkpoint that began after this request has run.
    std::uint64_t Request();
    // Checkpoints finished so far.
    std::uint64_t Completed() const { return _completed.load(std::memory_order_relaxed); }
    // Checkpoints run so far, whether they finished or failed.
    std::uint64_t Attempted() const { return _attempted.load(std::memory_order_acquire); }
    // The SQLite result code of the latest failed checkpoint, or 0; clears it.
    int TakeError() { return _error.exchange(0, std::memory_order_relaxed); }

private:
    void Run();
    void Checkpoint(int mode);

    sqlite3* _connection;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _requested = false;
    std::uint64_t _started = 0;  // checkpoints begun, under the mutex
    bool _stopping = false;
    std::atomic<std::uint64_t> _completed{0};
    std::atomic<std::uint64_t> _attempted{0};
    std::atomic<int> _error{0};
    bool _inline = false;  // no thread could be started: checkpoints run on the caller's
    std::thread _thread;
};

}  // namespace engine
