#include "engine/files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/files/PathProblem.h"

namespace engine {

std::unique_ptr<FileLock> FileLock::TryAcquire(const std::filesystem::path& file) {
    // Close-on-exec: a program this process starts must not inherit, and so keep, the lock.
    if (std::string what = NotAFile(file); !what.empty())
        throw std::runtime_error(file.string() + " is " + what + ", not a file");
    std::error_code ignored;
    const bool creating = !std::filesystem::exists(file, ignored);
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error(OpenError(file, errno, creating));
#ifndef __EMSCRIPTEN__
    // flock, not fcntl: an fcntl lock belongs to the process and is silently dropped when any of
    // its descriptors of the file closes; a flock lock belongs to this descriptor alone.
    int rc;
    do rc = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) return nullptr;
        throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
    }
#endif
    // A page in the browser runs one copy of the game per tab's storage and has no other
    // process to keep out; the file is only opened there.
    return std::unique_ptr<FileLock>(new FileLock(descriptor));
}

FileLock::~FileLock() { ::close(_descriptor); }

}  // namespace engine
