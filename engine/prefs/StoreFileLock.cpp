#include "engine/prefs/StoreFileLock.h"

#include <sys/stat.h>

#include <cerrno>

#include <system_error>

#include "engine/files/FileLock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// More links in a row than this is a loop, which opening the file will report.
constexpr int MAXIMUM_LINKS = 40;
}  // namespace

fs::path StoreFileLock::Resolve(const fs::path& file) {
    // weakly_canonical resolves the links of the folders, and of the file when its target
    // exists; a link to a file not made yet is followed by hand, so the file is made where the
    // link points.
    std::error_code error;
    fs::path path = fs::absolute(file, error);
    if (error) return file;
    for (int i = 0; i < MAXIMUM_LINKS && fs::is_symlink(fs::symlink_status(path, error)); ++i) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

StoreFileLock::StoreFileLock(fs::path file, std::unique_ptr<FileLock> name, std::unique_ptr<FileLock> store)
    : _file(std::move(file)), _name(std::move(name)), _store(std::move(store)) {}

StoreFileLock::~StoreFileLock() = default;

std::unique_ptr<StoreFileLock> StoreFileLock::TryAcquire(const fs::path& resolved) {
    // The name's lock first: it keeps out a second copy while this one sets a damaged file aside
    // and starts another in its place.
    std::unique_ptr<FileLock> name = FileLock::TryAcquire(fs::path(resolved.string() + ".lock"));
    if (!name) return nullptr;
    std::unique_ptr<FileLock> store = FileLock::TryAcquire(resolved);
    if (!store) return nullptr;
    return std::unique_ptr<StoreFileLock>(new StoreFileLock(resolved, std::move(name), std::move(store)));
}

bool StoreFileLock::Relock() {
    _store.reset();
    _store = FileLock::TryAcquire(_file);
    return _store != nullptr;
}

bool StoreFileLock::Vanished() const {
    if (!_store) return false;
    struct stat held {};
    if (::fstat(_store->Descriptor(), &held) != 0) return false;
    if (held.st_nlink == 0) return true;
    struct stat now {};
    if (::stat(_file.c_str(), &now) != 0) return errno == ENOENT || errno == ENOTDIR;
    return now.st_dev != held.st_dev || now.st_ino != held.st_ino;
}

}  // namespace engine
