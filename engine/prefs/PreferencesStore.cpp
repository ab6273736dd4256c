#include "engine/prefs/PreferencesStore.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <sqlite3.h>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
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

// Lets a string_view find a std::string key without building one.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// The batch never grows past one slot per key, so keeping this much room means listing a write
// never allocates.
constexpr std::size_t MINIMUM_BATCH_CAPACITY = 64;

}  // namespace

struct PreferencesStore::Impl {
    // Mirrors the file plus the pending batch. A key deleted since the last commit stays here as
    // a None entry so the batch can point at it; map nodes never move, so the pointers hold.
    ValueMap values;
    std::vector<ValueMap::value_type*> batch;
    bool deleteAllPending = false;
    std::unique_ptr<PreferencesDatabase> database;  // null for an in-memory store
    std::filesystem::path file;
    bool commitFailing = false;
    bool checkpointFailing = false;
    // A commit failed for room: the next waits for the checkpoint asked for then.
    bool awaitingCheckpoint = false;
    std::uint64_t checkpointTicket = 0;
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

    void MarkDirty(ValueMap::value_type& entry) {
        if (!database || entry.second.dirty) return;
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

    bool WriteBatch() {
        PreferencesDatabase& db = *database;
        if (!db.Begin()) return false;
        if (deleteAllPending && !db.DeleteAll()) return false;
        std::size_t rows = 0;
        for (ValueMap::value_type* entry : batch) {
            if (entry->second.type != PreferenceType::None) ++rows;
            else if (!db.Delete(entry->first)) return false;
        }
        db.BeginRows(rows);
        for (ValueMap::value_type* entry : batch) {
            const std::string& key = entry->first;
            const Value& value = entry->second;
            bool ok = true;
            switch (value.type) {
                case PreferenceType::None: break;
                case PreferenceType::Int: ok = db.WriteInt(key, value.intValue); break;
                case PreferenceType::Float: ok = db.WriteFloat(key, value.floatValue); break;
                case PreferenceType::String: ok = db.WriteString(key, value.stringValue); break;
            }
            if (!ok) return false;
        }
        return db.Commit();
    }

    void Commit() {
        if (!database) return;
        if (batch.empty() && !deleteAllPending) {
            ReportCheckpointError();
            return;
        }
        // A log that filled the disk can only start over once a checkpoint has run; until then a
        // retry would fail the same way.
        if (awaitingCheckpoint && database->CheckpointsAttempted() < checkpointTicket) return;
        const bool retryAfterCheckpoint = awaitingCheckpoint;
        awaitingCheckpoint = false;
        if (!WriteBatch()) {
            // Keep the batch: memory still holds every value, and a later commit tries again.
            database->Rollback();
            const bool full = database->LastFailureWasFullDisk();
            if (full) {
                // The log may be all that fills the disk: once checkpointed it starts over in the
                // room it already has. Only a commit that fails after that means the disk is full.
                checkpointTicket = database->RequestCheckpoint();
                awaitingCheckpoint = true;
                if (!retryAfterCheckpoint) return;
            }
            if (!commitFailing) {
                if (full)
                    Log::Error("Cannot save preferences to " + file.string() +
                               ": the disk is full. Progress is kept in memory and saved as soon as there is room.");
                else
                    Log::Error("Cannot save preferences to " + file.string() + " (" + database->LastError() +
                               "); progress is kept in memory and saving is retried every frame.");
            }
            commitFailing = true;
            return;
        }
        // A warning, not information: it must be seen wherever the failure was.
        if (commitFailing) Log::Warning("Preferences are being saved to " + file.string() + " again.");
        commitFailing = false;
        deleteAllPending = false;
        for (ValueMap::value_type* entry : batch) {
            if (entry->second.type == PreferenceType::None)
                values.erase(values.find(std::string_view(entry->first)));
            else
                entry->second.dirty = false;
        }
        batch.clear();
        ReportCheckpointError();
    }

    // The last commit before the store closes: one that failed for room is given the checkpoints
    // it waits for, a few seconds at most, rather than dropped.
    void Flush() {
        Commit();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (database && (!batch.empty() || deleteAllPending) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Commit();
        }
        if (database && (!batch.empty() || deleteAllPending))
            Log::Error("The last " + std::to_string(batch.size()) + " changes to the preferences in " + file.string() +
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

std::unique_ptr<PreferencesStore> PreferencesStore::OpenFile(const std::filesystem::path& file, std::string* notice) {
    auto impl = std::make_unique<Impl>();
    std::vector<PreferenceRow> rows;
    impl->database = PreferencesDatabase::Open(file, rows, notice);
    impl->file = file;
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
    if (!_impl->database) {
        _impl->values.erase(it);
        return;
    }
    Impl::Retype(it->second, PreferenceType::None);
    _impl->MarkDirty(*it);
}

void PreferencesStore::DeleteAll() {
    _impl->batch.clear();
    _impl->values.clear();
    if (_impl->database) _impl->deleteAllPending = true;
}

void PreferencesStore::Commit() { _impl->Commit(); }

bool PreferencesStore::HasPendingWrites() const { return !_impl->batch.empty() || _impl->deleteAllPending; }

const std::filesystem::path& PreferencesStore::File() const { return _impl->file; }

std::uint64_t PreferencesStore::CheckpointCount() const {
    return _impl->database ? _impl->database->CheckpointsCompleted() : 0;
}

PreferencesStore* PreferencesStore::Main() { return g_main; }

void PreferencesStore::SetMain(PreferencesStore* store) { g_main = store; }

}  // namespace engine
