#include "engine/prefs/PreferencesStore.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringMap.h"
#include "engine/prefs/BatchWriter.h"
#include "engine/prefs/PreferencesDatabase.h"

namespace engine {

namespace {

PreferencesStore* g_main = nullptr;

struct Value {
    PreferenceType type = PreferenceType::None;
    bool dirty = false;  // listed in the batch already
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

using ValueMap = StringMap<Value>;

// The batch never grows past one slot per key, so keeping this much room means listing a write
// never allocates.
constexpr std::size_t MINIMUM_BATCH_CAPACITY = 64;
// About a second of frames between two attempts to make a store whose file was deleted.
constexpr int RECREATE_RETRY_COMMITS = 60;

}  // namespace

struct PreferencesStore::Impl {
    // Mirrors the file plus the pending batch. A key deleted since the last commit stays here as
    // a None entry so the batch can point at it; map nodes never move, so the pointers hold.
    ValueMap values;
    std::vector<ValueMap::value_type*> batch;
    bool deleteAllPending = false;
    std::unique_ptr<PreferencesDatabase> database;  // null for an in-memory store
    std::filesystem::path file;
    std::filesystem::path opened;         // the file SQLite has open: `file` with its links resolved
    std::unique_ptr<BatchWriter> writer;  // declared after the database: stops first
    std::function<void(const WriteBatch&)> observer;
    bool commitFailing = false;
    bool checkpointFailing = false;
    bool threaded = true;     // the writer's kind, for a store made again
    bool recreating = false;  // the file went, and no new one could be made yet
    int recreateIn = 0;       // commits until the next attempt
    bool recreateFailed = false;
    std::uint64_t commits = 0;
    // The number of Commit() calls whose writes are all on disk.
    std::atomic<std::uint64_t> savedCommits{0};
    std::uint64_t checkpointsSeen = 0;

    const Value* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() || it->second.type == PreferenceType::None ? nullptr : &it->second;
    }

    ValueMap::value_type& Slot(std::string_view key) {
        auto it = values.find(key);
        if (it != values.end()) return *it;
        it = values.emplace(std::string(key), Value{}).first;
        if (batch.capacity() < values.size()) batch.reserve(std::max(values.size() * 2, MINIMUM_BATCH_CAPACITY));
        return *it;
    }

    // A file store, even while its file is being made again.
    bool Backed() const { return database || recreating; }

    void MarkDirty(ValueMap::value_type& entry) {
        if (!Backed() || entry.second.dirty) return;
        entry.second.dirty = true;
        batch.push_back(&entry);
    }

    // Called once the type is known to change: a value keeps no leftovers of its old type.
    static void Retype(Value& value, PreferenceType type) {
        if (value.type == type) return;
        value.type = type;
        value.intValue = 0;
        value.floatValue = 0;
        value.stringValue.clear();
    }

    // Copies the batch into the writer's buffer and hands it over; the frame's own batch then
    // starts empty. While the writer is busy (or retrying a batch the disk refused) the writes
    // stay here, and the next hand-off takes all of them.
    void Commit() {
        ++commits;
        if (recreating && --recreateIn <= 0) Recreate();
        if (!database) return;
        if (writer->Vanished()) Recreate();
        if (!database) return;
        ReportWriter();
        if (!writer->Idle()) {
            writer->Retry();  // only does anything without a storage thread
            ReportWriter();
            if (!writer->Idle()) return;
        }
        if (batch.empty() && !deleteAllPending) {
            savedCommits.store(commits, std::memory_order_release);
            ReportCheckpointError();
            return;
        }
        WriteBatch& out = writer->Buffer();
        out.Clear();
        out.deleteAll = deleteAllPending;
        out.sequence = commits;
        for (ValueMap::value_type* entry : batch) {
            const Value& value = entry->second;
            out.Add(entry->first, value.type, value.intValue, value.floatValue, value.stringValue);
        }
        deleteAllPending = false;
        for (ValueMap::value_type* entry : batch) {
            if (entry->second.type == PreferenceType::None)
                values.erase(values.find(std::string_view(entry->first)));
            else
                entry->second.dirty = false;
        }
        batch.clear();
        if (observer) observer(out);
        writer->Submit();
        ReportWriter();
        ReportCheckpointError();
    }

    // The store's file was deleted (or its folder, or it was replaced) under the running game:
    // everything in memory is written to a new store at the same path, so nothing is lost. A
    // stall of a few milliseconds, once, on the frame thread: the old connections close and the
    // new file is made before the next batch can go anywhere.
    void Recreate() {
        if (!recreating)
            Log::Error(
                "The preferences store " + file.string() +
                " was deleted while the game was running; everything in play is being saved to a new store there.");
        recreating = true;
        recreateIn = RECREATE_RETRY_COMMITS;
        // The old file's connections close first: closing deletes its log by name, which must
        // not be the new store's.
        writer.reset();
        database.reset();
        std::error_code ignored;
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(opened.string() + suffix, ignored);
        try {
            std::vector<PreferenceRow> found;
            std::string notice;
            database = PreferencesDatabase::Open(file, found, &notice);
            if (!notice.empty()) Log::Warning(notice);
            writer = std::make_unique<BatchWriter>(*database, threaded);
            opened = database->File();
        } catch (const std::exception& e) {
            writer.reset();
            database.reset();
            if (!recreateFailed)
                Log::Error("Cannot make a new preferences store at " + file.string() + " (" + e.what() +
                           "); progress is kept in memory and saving is tried again every second.");
            recreateFailed = true;
            return;
        }
        recreating = false;
        if (recreateFailed) Log::Warning("Preferences are being saved to " + file.string() + " again.");
        recreateFailed = false;
        commitFailing = false;
        checkpointFailing = false;
        checkpointsSeen = 0;
        // Whatever stands at the path now gives way to what is in play.
        deleteAllPending = true;
        for (auto& entry : values) {
            if (entry.second.dirty) continue;
            entry.second.dirty = true;
            batch.push_back(&entry);
        }
    }

    // The writer's news, said once each way on the frame thread.
    void ReportWriter() {
        const std::uint64_t saved = writer->Saved();
        if (saved > savedCommits.load(std::memory_order_relaxed)) savedCommits.store(saved, std::memory_order_release);
        const bool failing = writer->Failing();
        if (failing == commitFailing) return;
        commitFailing = failing;
        if (!failing) {
            // A warning, not information: it must be seen wherever the failure was.
            Log::Warning("Preferences are being saved to " + file.string() + " again.");
        } else if (writer->FailingForRoom()) {
            Log::Error("Cannot save preferences to " + file.string() +
                       ": the disk is full. Progress is kept in memory and saved as soon as there is room.");
        } else {
            Log::Error("Cannot save preferences to " + file.string() + " (" + sqlite3_errstr(writer->FailureCode()) +
                       "); progress is kept in memory and saving is retried every frame.");
        }
    }

    // The last commit before the store closes: a batch refused for room is given a few seconds
    // of checkpoints to land rather than dropped.
    void Flush() {
        // The storage thread looks for a vanished file once a second; the last commit cannot wait.
        if (recreating || (database && database->FileVanished())) Recreate();
        if (!database) {
            if (recreating)
                Log::Error("The last changes to the preferences in " + file.string() +
                           " could not be saved before closing.");
            return;
        }
        for (int round = 0; round < 2; ++round) {
            writer->WaitIdle(3.0);
            Commit();
        }
        writer->WaitIdle(3.0);
        ReportWriter();
        if (!writer->Idle() || !batch.empty() || deleteAllPending)
            Log::Error("The last changes to the preferences in " + file.string() +
                       " could not be saved before closing.");
    }

    // Once per run of failures: a full disk can fail every checkpoint until there is room.
    void ReportCheckpointError() {
        const std::uint64_t completed = database->CheckpointsCompleted();
        if (completed != checkpointsSeen) checkpointFailing = false;
        checkpointsSeen = completed;
        const int rc = database->TakeCheckpointError();
        if (!rc || checkpointFailing) return;
        checkpointFailing = true;
        if (!commitFailing)
            Log::Warning("Checkpoint of the preferences store " + file.string() + " failed (" + sqlite3_errstr(rc) +
                         "); saved values are safe in its log and the next checkpoint tries again.");
    }
};

PreferencesStore::PreferencesStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

PreferencesStore::~PreferencesStore() {
    if (g_main == this) g_main = nullptr;
    // The database's destructor then runs the last checkpoint and joins the storage thread.
    _impl->Flush();
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::make_unique<Impl>()));
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenFile(const std::filesystem::path& file, std::string* notice,
                                                             Writer writer) {
    auto impl = std::make_unique<Impl>();
    std::vector<PreferenceRow> rows;
    impl->database = PreferencesDatabase::Open(file, rows, notice);
    impl->threaded = writer == Writer::StorageThread;
    impl->writer = std::make_unique<BatchWriter>(*impl->database, impl->threaded);
    impl->file = file;
    impl->opened = impl->database->File();
    impl->values.reserve(rows.size());
    for (PreferenceRow& row : rows) {
        Value value;
        value.type = row.type;
        value.intValue = row.intValue;
        value.floatValue = row.floatValue;
        value.stringValue = std::move(row.stringValue);
        impl->values.emplace(std::move(row.key), std::move(value));
    }
    impl->batch.reserve(std::max(impl->values.size() * 2, MINIMUM_BATCH_CAPACITY));
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl)));
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = _impl->Find(key);
    return v && v->type == PreferenceType::Int ? v->intValue : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = _impl->Find(key);
    return v && v->type == PreferenceType::Float ? v->floatValue : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = _impl->Find(key);
    return v && v->type == PreferenceType::String ? v->stringValue : std::string(defaultValue);
}

bool PreferencesStore::HasKey(std::string_view key) const { return _impl->Find(key) != nullptr; }

void PreferencesStore::SetInt(std::string_view key, int value) {
    auto& entry = _impl->Slot(key);
    Value& v = entry.second;
    if (v.type == PreferenceType::Int && v.intValue == value) return;
    Impl::Retype(v, PreferenceType::Int);
    v.intValue = value;
    _impl->MarkDirty(entry);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    auto& entry = _impl->Slot(key);
    Value& v = entry.second;
    if (v.type == PreferenceType::Float && v.floatValue == value) return;
    Impl::Retype(v, PreferenceType::Float);
    v.floatValue = value;
    _impl->MarkDirty(entry);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    auto& entry = _impl->Slot(key);
    Value& v = entry.second;
    if (v.type == PreferenceType::String && v.stringValue == value) return;
    Impl::Retype(v, PreferenceType::String);
    v.stringValue.assign(value);
    _impl->MarkDirty(entry);
}

void PreferencesStore::DeleteKey(std::string_view key) {
    auto it = _impl->values.find(key);
    if (it == _impl->values.end() || it->second.type == PreferenceType::None) return;
    if (!_impl->Backed()) {
        _impl->values.erase(it);
        return;
    }
    Impl::Retype(it->second, PreferenceType::None);
    _impl->MarkDirty(*it);
}

void PreferencesStore::DeleteAll() {
    _impl->batch.clear();
    _impl->values.clear();
    if (_impl->Backed()) _impl->deleteAllPending = true;
}

void PreferencesStore::Commit() { _impl->Commit(); }

void PreferencesStore::ObserveBatches(std::function<void(const WriteBatch&)> observer) {
    _impl->observer = std::move(observer);
}

bool PreferencesStore::HasPendingWrites() const {
    return !_impl->batch.empty() || _impl->recreating || _impl->deleteAllPending ||
           (_impl->writer && !_impl->writer->Idle());
}

std::uint64_t PreferencesStore::CommitsSaved() const {
    if (!_impl->database)
        return _impl->recreating ? _impl->savedCommits.load(std::memory_order_acquire) : _impl->commits;
    return std::max(_impl->savedCommits.load(std::memory_order_acquire), _impl->writer->Saved());
}

const std::filesystem::path& PreferencesStore::File() const { return _impl->file; }

std::uint64_t PreferencesStore::CheckpointCount() const {
    return _impl->database ? _impl->database->CheckpointsCompleted() : 0;
}

PreferencesStore* PreferencesStore::Main() { return g_main; }

void PreferencesStore::SetMain(PreferencesStore* store) { g_main = store; }

}  // namespace engine
