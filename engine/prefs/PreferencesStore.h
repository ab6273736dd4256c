#pragma once
// The string-keyed preferences store: typed ints, floats and strings that survive restarts.
// Every write lands in memory at once; Commit() (called once per frame by the frame loop) writes
// the frame's batch to durable storage in one transaction.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct WriteBatch;

class PreferencesStore {
public:
    // Thrown by OpenFile when another open store (another copy of the game, most likely) holds
    // the file: two writers would mix their saves.
    class InUse : public std::runtime_error {
    public:
        explicit InUse(const std::filesystem::path& file)
            : std::runtime_error("the preferences store " + file.string() + " is in use by another process"),
              _file(file) {}
        const std::filesystem::path& File() const { return _file; }

    private:
        std::filesystem::path _file;
    };

    // A store that lives only in memory (tests, the content check, a browser that cannot keep a save).
    static std::unique_ptr<PreferencesStore> InMemory();
    // Opens or creates the store file. A file that cannot be opened or fails its integrity check
    // is moved aside under a new name and a fresh store begins; `notice` then receives one line
    // that says what happened and where the old file went.
    // Throws std::runtime_error (one line naming the path) when the store cannot be kept at all:
    // a folder that cannot be created, a read-only file or folder, a locked or failing disk; and
    // InUse while another store holds `file` (a lock on FILE.lock that dies with its process);
    // std::bad_alloc when SQLite runs out of memory opening it.
    // Where a file store's commits run: on its storage thread (the frame never waits for the
    // disk), or on the thread that calls Commit() (for comparison in benchmarks; it is also what
    // a platform without threads gets).
    enum class Writer { StorageThread, Caller };
    static std::unique_ptr<PreferencesStore> OpenFile(const std::filesystem::path& file, std::string* notice = nullptr,
                                                      Writer writer = Writer::StorageThread);

    virtual ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Reading a key stored with another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands the batch of this frame to the storage thread, which writes it in one transaction;
    // never waits for the disk. While the storage thread is still writing an earlier batch, the
    // frame's writes join the next one. A batch that the disk refuses is kept and retried (the
    // failure is logged once, and so is the recovery).
    void Commit();

    // Sees every batch as it is handed to the file, on the frame thread (a copy of the saves kept
    // elsewhere, as the browser keeps a journal of them beside its copy of the file); the batch
    // lives only for the call. Nothing is seen for an in-memory store.
    void ObserveBatches(std::function<void(const WriteBatch&)> observer);

    // True while writes are waiting for a Commit(), or for the storage thread to write them.
    bool HasPendingWrites() const;
    // How many Commit() calls so far have every write on disk (a crash keeps at least these).
    std::uint64_t CommitsSaved() const;
    // The file behind the store; empty for an in-memory store.
    const std::filesystem::path& File() const;
    // Checkpoints the storage thread has finished (diagnostics, benchmarks); 0 in memory.
    std::uint64_t CheckpointCount() const;

    // The store the game reads and writes; set by the engine at start-up.
    static PreferencesStore* Main();
    static void SetMain(PreferencesStore* store);

private:
    struct Impl;
    explicit PreferencesStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
