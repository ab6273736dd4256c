#pragma once
// A file the game writes for the player (a replay, statistics, a picture): only ever a regular
// file, every write checked, and the close too, so that a full disk or a path that leads to a
// device is said in one line rather than taken for success.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates or empties `file`. A device, a FIFO, a socket or a folder at the path is refused
    // (without opening it, which could block or act on the device). False with `error` naming
    // the path and the cause.
    bool Open(const std::filesystem::path& file, std::string& error);
    bool IsOpen() const { return _file != nullptr; }
    // Buffered; a failure is remembered and reported by Close.
    void Write(std::string_view bytes);
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Pushes what is buffered to the system (a killed process keeps it).
    void Flush();
    // Flushes and closes; false when any write, the flush or the close failed (a full disk),
    // with `error` naming the path and the cause. Closing a file that is not open fails.
    bool Close(std::string& error);

private:
    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    int _error = 0;  // the first errno of a failed write
};

}  // namespace engine
