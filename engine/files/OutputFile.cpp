/*
 * Writes a file through a buffered stdio stream. Open refuses anything but a regular file, Write,
 * Printf and Flush do nothing without a stream, and the first failure stays in `_error` until
 * Close turns it into a message. A caller therefore learns whether the data was written only from
 * Close.
 */
#include "engine/files/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "engine/files/PathProblem.h"

namespace engine {

// Closes a stream that Close did not, but drops any error: buffered bytes that fail to go out here
// are lost silently.
OutputFile::~OutputFile() {
    if (_file) std::fclose(_file);
}

bool OutputFile::Open(const std::filesystem::path& file, std::string& error) {
    _path = file;
    _error = 0;
    if (std::string what = NotAFile(file); !what.empty()) {
        error = file.string() + " is " + what + ", not a file";
        return false;
    }
    // Not blocking, and looked at once open: what stands at the path may have changed since.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = OpenError(file, errno, true);
        return false;
    }
    struct stat info {};
    // Checks the opened descriptor itself, so swapping what stands at the path cannot change the
    // answer. O_NONBLOCK kept the open from waiting on a FIFO.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = file.string() + " is not a regular file";
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    _file = ::fdopen(fd, "w");
    if (!_file) {
        error = file.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    return true;
}

void OutputFile::Write(std::string_view bytes) {
    if (!_file || bytes.empty()) return;
    // Zero in `_error` means no failure, so EIO stands in when errno is unset.
    if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size() && !_error) _error = errno ? errno : EIO;
}

void OutputFile::Printf(const char* format, ...) {
    if (!_file) return;
    std::va_list args;
    va_start(args, format);
    const int written = std::vfprintf(_file, format, args);
    va_end(args);
    if (written < 0 && !_error) _error = errno ? errno : EIO;
}

void OutputFile::Flush() {
    if (_file && std::fflush(_file) != 0 && !_error) _error = errno ? errno : EIO;
}

bool OutputFile::Close(std::string& error) {
    if (!_file) {
        error = _path.string() + " was never opened";
        return false;
    }
    Flush();
    if (std::ferror(_file) && !_error) _error = EIO;
    if (std::fclose(_file) != 0 && !_error) _error = errno ? errno : EIO;
    // fclose ends the stream even when it fails, so the pointer must not be used again.
    _file = nullptr;
    if (!_error) return true;
    error = _error == ENOSPC || _error == EDQUOT ? "the disk holding " + _path.string() + " is full"
                                                 : _path.string() + ": " + std::strerror(_error);
    return false;
}

}  // namespace engine
