#pragma once
// A run's state, a CSV row per simulated second, for the balancing report: the level, how many of
// its lands are open, every resource's balance, gems and keys, and the pets past their egg and
// grown. Reads only the game's public state, like the autoplayer.
#include <filesystem>
#include <string>

#include "engine/files/OutputFile.h"

namespace Hatchvale::App {

class RunStats {
public:
    RunStats() = default;
    RunStats(const RunStats&) = delete;
    RunStats& operator=(const RunStats&) = delete;

    // Creates the file and writes its header; an empty string, or what went wrong with which path.
    std::string Open(const std::filesystem::path& file);
    // Writes a row when another whole second of game time has passed.
    void Sample(double now);
    // False when the file could not be written in full, with `error` saying why.
    bool Close(std::string& error);
    const std::filesystem::path& File() const { return _path; }

private:
    engine::OutputFile _file;
    std::filesystem::path _path;
    long long _second = -1;
};

}  // namespace Hatchvale::App
