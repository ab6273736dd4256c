#pragma once
// Words for what is wrong with a path, for the one-line messages that name it: the system's own
// report ("unable to open", "not found") hides the cause that the player can fix.
#include <filesystem>
#include <string>

namespace engine {

// What stands at `path` when it is not a regular file: "a folder", "a FIFO (named pipe)", "a loop
// of symbolic links" ...; empty when `path` is a regular file (or a link to one) or nothing is
// there.
std::string NotAFile(const std::filesystem::path& path);

// What `error` (an errno from opening `path`, or from creating it when `creating`) means, naming
// the path: "no permission to read and write P", "no permission to create files in the folder D",
// "P is on a read-only file system" ...
std::string OpenError(const std::filesystem::path& path, int error, bool creating = false);

}  // namespace engine
