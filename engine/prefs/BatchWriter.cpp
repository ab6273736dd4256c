#include "engine/prefs/BatchWriter.h"

#include <chrono>
#include <system_error>

#include "engine/prefs/BackgroundThread.h"

namespace engine {

namespace {
// A batch that failed for another reason than room is retried about once a frame.
constexpr auto RETRY_PAUSE = std::chrono::milliseconds(16);
// How long a checkpoint asked for after a refusal is waited for before trying again anyway.
constexpr auto CHECKPOINT_WAIT = std::chrono::seconds(2);
}  // namespace

BatchWriter::BatchWriter(PreferencesDatabase& database, bool ownThread) : _database(database) {
    if (!ownThread) {
        _inline = true;
        return;
    }
    try {
        _thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        _inline = true;
    }
}

BatchWriter::~BatchWriter() {
    if (_inline) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void BatchWriter::Submit() {
    _idle.store(false, std::memory_order_release);
    if (_inline) {
        if (WriteOnce()) Finished();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _ready = true;
    }
    _wake.notify_one();
}

void BatchWriter::Retry() {
    // With a thread, the thread retries; the frame thread must never touch the connection.
    if (!_inline || Idle()) return;
    if (WriteOnce()) Finished();
}

bool BatchWriter::WaitIdle(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!Idle()) {
        if (_inline) Retry();
        if (Idle() || std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Idle();
}

void BatchWriter::Run() {
    RunInBackground();
    std::unique_lock<std::mutex> lock(_mutex);
    auto nextCheck = std::chrono::steady_clock::now() + VANISH_CHECK_EVERY;
    for (;;) {
        _wake.wait_until(lock, nextCheck, [this] { return _ready || _stopping; });
        // By the clock, not on idle wake-ups alone: a batch a frame never leaves the thread idle.
        if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
            nextCheck = now + VANISH_CHECK_EVERY;
            lock.unlock();
            CheckVanished();
            lock.lock();
            if (!_ready && !_stopping) continue;
        }
        if (!_ready) break;
        lock.unlock();
        bool written = WriteOnce();
        while (!written) {
            lock.lock();
            // Closing: the store has already waited what it can for this batch.
            const bool stop = _wake.wait_for(lock, RETRY_PAUSE, [this] { return _stopping; });
            lock.unlock();
            if (stop) break;
            written = WriteOnce();
        }
        lock.lock();
        // Cleared before the writer shows itself idle: the next Submit() then sets it again.
        _ready = false;
        if (!written) break;
        Finished();
    }
}

bool BatchWriter::WriteOnce() {
    if (Write()) return true;
    _database.Rollback();
    bool forRoom = _database.LastFailureWasFullDisk();
    if (forRoom) {
        // The log may be all that fills the disk: once checkpointed it starts over in the room it
        // already has. Only a batch refused again after that means the disk is full.
        const std::uint64_t ticket = _database.RequestCheckpoint();
        const auto until = std::chrono::steady_clock::now() + CHECKPOINT_WAIT;
        while (_database.CheckpointsAttempted() < ticket && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (Write()) return true;
        _database.Rollback();
        forRoom = _database.LastFailureWasFullDisk();
    }
    _failureCode.store(_database.LastResult(), std::memory_order_relaxed);
    _failingForRoom.store(forRoom, std::memory_order_relaxed);
    _failing.store(true, std::memory_order_release);
    return false;
}

bool BatchWriter::Write() {
    PreferencesDatabase& db = _database;
    const WriteBatch& batch = _buffer;
    if (!db.Begin()) return false;
    if (batch.deleteAll && !db.DeleteAll()) return false;
    std::size_t rows = 0;
    for (const WriteBatch::Row& row : batch.rows) {
        if (row.type != PreferenceType::None)
            ++rows;
        else if (!db.Delete(batch.Key(row)))
            return false;
    }
    db.BeginRows(rows);
    for (const WriteBatch::Row& row : batch.rows) {
        bool ok = true;
        switch (row.type) {
            case PreferenceType::None: break;
            case PreferenceType::Int: ok = db.WriteInt(batch.Key(row), row.intValue); break;
            case PreferenceType::Float: ok = db.WriteFloat(batch.Key(row), row.floatValue); break;
            case PreferenceType::String: ok = db.WriteString(batch.Key(row), batch.Text(row)); break;
        }
        if (!ok) return false;
    }
    return db.Commit();
}

bool BatchWriter::Vanished() {
    if (_inline && ++_callsSinceCheck >= VANISH_CHECK_CALLS) {
        _callsSinceCheck = 0;
        CheckVanished();
    }
    return _vanished.load(std::memory_order_acquire);
}

void BatchWriter::CheckVanished() {
    if (!Vanished() && _database.FileVanished()) _vanished.store(true, std::memory_order_release);
}

void BatchWriter::Finished() {
    _saved.store(_buffer.sequence, std::memory_order_release);
    _buffer.Clear();
    _failing.store(false, std::memory_order_release);
    _idle.store(true, std::memory_order_release);
}

}  // namespace engine
