#pragma once
// Commits the store's batches on a storage thread of its own, so that a frame never waits for
// the disk. The frame thread copies its batch into the writer's buffer (memory kept from batch
// to batch, so steady play allocates nothing) whenever the writer is idle; while it is busy the
// frame's writes wait in the store's own batch, one slot per key, and go with the next hand-off.
// A kill loses the writes of the frame in flight and those not yet handed over; a batch is one
// transaction, so what is on disk is always the whole of some frame's state. Where no thread
// can be started (a page in the browser) the batch is committed on the caller's thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/prefs/PreferencesDatabase.h"

namespace engine {

struct WriteBatch {
    struct Row {
        PreferenceType type = PreferenceType::None;  // None deletes the key
        int intValue = 0;
        float floatValue = 0;
        std::uint32_t keyAt = 0, keySize = 0, textAt = 0, textSize = 0;
    };
    bool deleteAll = false;
    std::vector<Row> rows;
    std::string text;            // keys and string values, back to back
    std::uint64_t sequence = 0;  // of the last Commit() whose writes it holds

    void Clear() {
        deleteAll = false;
        rows.clear();
        text.clear();
    }
    void Add(std::string_view key, PreferenceType type, int intValue, float floatValue, std::string_view value) {
        Row& row = rows.emplace_back();
        row.type = type;
        row.intValue = intValue;
        row.floatValue = floatValue;
        row.keyAt = static_cast<std::uint32_t>(text.size());
        row.keySize = static_cast<std::uint32_t>(key.size());
        text.append(key);
        row.textAt = static_cast<std::uint32_t>(text.size());
        row.textSize = static_cast<std::uint32_t>(value.size());
        text.append(value);
    }
    std::string_view Key(const Row& row) const { return std::string_view(text).substr(row.keyAt, row.keySize); }
    std::string_view Text(const Row& row) const { return std::string_view(text).substr(row.textAt, row.textSize); }
};

class BatchWriter {
public:
    // Without `ownThread` (or where no thread can be started) batches are written by Submit().
    BatchWriter(PreferencesDatabase& database, bool ownThread);
    // Writes what was handed over (waiting a few seconds at most for room on a full disk), then
    // joins the thread.
    ~BatchWriter();
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;

    // True when the writer holds no batch: the frame thread may fill Buffer() and Submit() it.
    bool Idle() const { return _idle.load(std::memory_order_acquire); }
    WriteBatch& Buffer() { return _buffer; }
    void Submit();
    // Without a thread: retries a batch that failed (the next frame's Commit() calls this).
    void Retry();
    // Waits, at most `seconds`, until the writer is idle; false if it is still busy.
    bool WaitIdle(double seconds);

    // The sequence of the last batch on disk.
    std::uint64_t Saved() const { return _saved.load(std::memory_order_acquire); }
    // While failing: the SQLite result of the failure, and whether it was for room.
    bool Failing() const { return _failing.load(std::memory_order_acquire); }
    bool FailingForRoom() const { return _failingForRoom.load(std::memory_order_acquire); }
    int FailureCode() const { return _failureCode.load(std::memory_order_acquire); }
    // True once the store file has been found gone (deleted, with its folder or alone, or
    // replaced): what is written now reaches a file nobody can open again. Looked for about once
    // a second on the storage thread; without one, every VANISH_CHECK_CALLS calls of this.
    bool Vanished();
    static constexpr auto VANISH_CHECK_EVERY = std::chrono::seconds(1);
    static constexpr int VANISH_CHECK_CALLS = 60;

private:
    void Run();
    // One attempt at the batch, with one checkpoint and retry when the disk refused room.
    bool WriteOnce();
    bool Write();
    void Finished();
    void CheckVanished();

    PreferencesDatabase& _database;
    WriteBatch _buffer;
    std::atomic<bool> _idle{true};
    std::atomic<std::uint64_t> _saved{0};
    std::atomic<bool> _failing{false};
    std::atomic<bool> _failingForRoom{false};
    std::atomic<int> _failureCode{0};
    std::atomic<bool> _vanished{false};
    int _callsSinceCheck = 0;  // without a thread
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _ready = false;  // under the mutex: a batch was submitted
    bool _stopping = false;
    bool _inline = false;
    std::thread _thread;
};

}  // namespace engine
