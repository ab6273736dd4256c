#pragma once
// This process's hold on one store file, so that no path to that file lets a second copy of the
// game play on it: a lock on FILE.lock beside the file's real path (links resolved), taken first,
// and a lock on the store file's own descriptor, which a hard link, a symbolic link or a deleted
// lock file cannot get around. Both are flock locks: the kernel drops them with their process,
// and SQLite's own locks (fcntl, by byte range) never meet them.
//
// The hold also tells whether the file it locks is still the store: deleted, or replaced by
// another file, the store would be writing into a file nobody can open again.
#include <filesystem>
#include <memory>

namespace engine {

class FileLock;

class StoreFileLock {
public:
    // The path SQLite should open for `file`: every symbolic link on the way resolved, so that
    // two links to one store share one log.
    static std::filesystem::path Resolve(const std::filesystem::path& file);

    // Locks `resolved` (a path from Resolve), creating an empty store file when there is none.
    // Null when another holder has either lock; throws std::runtime_error (one line naming the
    // path) when a lock cannot be made at all.
    static std::unique_ptr<StoreFileLock> TryAcquire(const std::filesystem::path& resolved);
    ~StoreFileLock();
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

    // Locks the file now at the path again, after the old one was moved aside. False when
    // another holder took the new file in between.
    bool Relock();
    // True when the path no longer leads to the locked file: deleted (with its folder or alone)
    // or replaced. A stat and an fstat; safe on any thread.
    bool Vanished() const;
    const std::filesystem::path& File() const { return _file; }

private:
    StoreFileLock(std::filesystem::path file, std::unique_ptr<FileLock> name, std::unique_ptr<FileLock> store);

    std::filesystem::path _file;
    std::unique_ptr<FileLock> _name;   // FILE.lock
    std::unique_ptr<FileLock> _store;  // the store file itself
};

}  // namespace engine
