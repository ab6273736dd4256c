#pragma once
// What the fuzz targets share: a scratch folder of their own for the files they hand to code
// that reads from disk, and the shipped assets to start from.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace HatchvaleFuzz {

// One folder per process, emptied at start, under the system's temporary folder (point TMPDIR at
// a memory file system to spare the disk).
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("hatchvale-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::filesystem::path ShippedAssets() { return std::filesystem::path(HATCHVALE_SOURCE_DIR) / "assets"; }

// The shipped assets with only the first level and its layout, so that each input builds one map.
inline void CopyWithOneLevel(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::copy(ShippedAssets(), to, fs::copy_options::recursive);
    for (const char* folder : {"Levels", "Layouts"})
        for (const auto& entry : fs::directory_iterator(to / folder))
            if (entry.path().filename() != "Level1.json") fs::remove(entry.path());
}

}  // namespace HatchvaleFuzz
