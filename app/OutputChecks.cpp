#include "app/OutputChecks.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <array>
#include <optional>
#include <utility>

#include "engine/files/PathProblem.h"
#include "engine/prefs/StoreFileLock.h"

namespace Hatchvale::App {

namespace {

namespace fs = std::filesystem;

// Makes `folder` when it is missing and proves that a file can be written into it, by writing
// one and removing it: a picture that cannot be written should stop the run before it starts,
// not after it has been played.
std::string CheckFolderWritable(const std::filesystem::path& folder, const std::string& flag) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return flag + ": cannot create the folder " + folder.string() + ": " + ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return flag + ": " + folder.string() + " is not a folder";
    const std::filesystem::path probe = folder / (".hatchvale-write-test-" + std::to_string(::getpid()));
    errno = 0;
    {
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        if (file) file << 'x';
        if (file) file.flush();
        if (!file) {
            const int saved = errno;
            std::filesystem::remove(probe, ec);
            return flag + ": cannot write into the folder " + folder.string() + ": " +
                   (saved ? std::strerror(saved) : "the file cannot be created");
        }
    }
    std::filesystem::remove(probe, ec);
    return {};
}

// The outputs that are single files, each with the flag that names it.
std::array<std::pair<const char*, const std::optional<std::string>*>, 4> OutputFiles(const Options& options) {
    return {{{"--record", &options.record},
             {"--stats", &options.stats},
             {"--screenshot", &options.screenshot},
             {"--icon", &options.icon}}};
}

// Whether `inner` is `folder` or lies under it; both resolved.
bool Within(const fs::path& inner, const fs::path& folder) {
    const fs::path relative = inner.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

std::string CheckOutputFolders(const Options& options) {
    // Only a regular file is written: a device, a FIFO or a socket at the path is refused before
    // the run rather than written into, waited on or renamed over at its end.
    for (const auto& [flag, path] : OutputFiles(options))
        if (*path)
            if (std::string what = engine::NotAFile(**path); !what.empty())
                return std::string(flag) + ": " + Printable(**path) + " is " + what + ", not a file";
    for (const auto& [flag, picture] :
         {std::pair{"--screenshot", &options.screenshot}, std::pair{"--icon", &options.icon}})
        if (*picture) {
            fs::path folder = fs::path(**picture).parent_path();
            if (folder.empty()) folder = ".";
            if (std::string error = CheckFolderWritable(folder, flag); !error.empty()) return error;
        }
    if (options.screenshotDir)
        if (std::string error = CheckFolderWritable(*options.screenshotDir, "--screenshot-every"); !error.empty())
            return error;
    return {};
}

std::string CheckOutputPaths(const Options& options, const fs::path& store, const fs::path& assets) {
    const fs::path resolvedStore = engine::StoreFileLock::Resolve(store);
    const fs::path resolvedAssets = engine::StoreFileLock::Resolve(assets);
    auto refuse = [&](std::string_view flag, const std::string& path, bool folder) -> std::string {
        const fs::path resolved = engine::StoreFileLock::Resolve(path);
        if (Within(resolved, resolvedAssets))
            return std::string(flag) + ": " + Printable(path) + " is in the game's asset folder " + assets.string() +
                   "; choose a " + (folder ? "folder" : "file") + " outside it";
        if (folder) return {};
        for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
            const fs::path part = resolvedStore.string() + suffix;
            if (resolved == part || SameFile(resolved, part))
                return std::string(flag) + ": " + Printable(path) + " is " + (*suffix ? "part of " : "") + "the save " +
                       store.string() + "; choose another file";
        }
        return {};
    };
    for (const auto& [flag, path] : OutputFiles(options))
        if (*path)
            if (std::string error = refuse(flag, **path, false); !error.empty()) return error;
    if (options.screenshotDir)
        if (std::string error = refuse("--screenshot-every", *options.screenshotDir, true); !error.empty())
            return error;
    return {};
}

}  // namespace Hatchvale::App
