/*
 * Turns the state of a path, or the errno of a failed open, into words for a message. NotAFile
 * looks before an open and OpenError explains one that failed, so whatever the first cannot tell
 * is left to the second.
 */
#include "engine/files/PathProblem.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::string NotAFile(const std::filesystem::path& path) {
    struct stat st {};
    // stat follows links, so a link to a regular file passes. Failures other than a link loop give
    // an empty string, and the caller's own open then reports them.
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ELOOP) return "a loop of symbolic links";
        return {};
    }
    const char* what = nullptr;
    if (S_ISDIR(st.st_mode))
        what = "a folder";
    else if (S_ISFIFO(st.st_mode))
        what = "a FIFO (named pipe)";
    else if (S_ISSOCK(st.st_mode))
        what = "a socket";
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        what = "a device";
    else if (!S_ISREG(st.st_mode))
        what = "not a regular file";
    return what ? what : std::string();
}

std::string OpenError(const std::filesystem::path& path, int error, bool creating) {
    // A bare name such as `a.txt` has no parent path, so the current folder is named as ".".
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
    switch (error) {
        case EACCES:
        case EPERM:
            return creating ? "no permission to create files in the folder " + folder
                            : "no permission to read and write " + path.string();
        case EROFS: return path.string() + " is on a read-only file system";
        case ENOSPC:
        case EDQUOT: return "the disk holding " + path.string() + " is full";
        case ELOOP: return path.string() + " is a loop of symbolic links";
        case EISDIR: return path.string() + " is a folder, not a file";
        // When creating, a missing file is no error, so ENOENT points to the folder.
        case ENOENT: return creating ? "the folder " + folder + " does not exist" : path.string() + " does not exist";
        case ENOTDIR: return "a part of the path " + path.string() + " is a file, not a folder";
        default: return path.string() + ": " + std::strerror(error);
    }
}

}  // namespace engine
