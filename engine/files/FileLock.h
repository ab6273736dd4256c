#pragma once
// An exclusive advisory lock on a lock file, held for the life of the object. The kernel drops it
// when the holder's last descriptor closes, so a process that is killed leaves no stale lock
// behind, only the empty file, which the next holder reuses.
#include <filesystem>
#include <memory>

namespace engine {

class FileLock {
public:
    // Creates `file` if needed and locks it. Returns null when another holder (another process,
    // or another lock in this one) has it. Throws std::runtime_error (one line naming the path
    // and what is wrong with it) when the lock file cannot be created or opened.
    static std::unique_ptr<FileLock> TryAcquire(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The locked file's descriptor, to ask the system about the file it holds.
    int Descriptor() const { return _descriptor; }

private:
    explicit FileLock(int descriptor) : _descriptor(descriptor) {}
    int _descriptor;
};

}  // namespace engine
