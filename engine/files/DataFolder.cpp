/*
 * Settles which folder the program keeps its data in and makes sure it exists. A folder given to
 * Set wins over the one Default works out from the environment. Path creates the folder when first
 * needed and remembers it, and File joins a checked name to it. Set and Path share one state under
 * a mutex, and each Set makes the next Path resolve afresh.
 */
#include "engine/files/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* APPLICATION_FOLDER = "hatchvale";

struct State {
    std::mutex mutex;
    fs::path chosen;    // empty: the default
    fs::path resolved;  // the folder known to exist; empty until first needed
};

State& Shared() {
    static State state;
    return state;
}

// XDG asks that a relative value be ignored.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return {};
    fs::path path = value;
    return path.is_absolute() ? path : fs::path();
}

}  // namespace

fs::path DataFolder::Default() {
    if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / APPLICATION_FOLDER;
    fs::path home = FromEnvironment("HOME");
    if (home.empty()) {
        // Reached when HOME is unset, empty or relative.
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) home = user->pw_dir;
    }
    if (home.empty())
        throw std::runtime_error(
            "Cannot find the data folder: neither XDG_DATA_HOME nor HOME is set; choose one with --data-dir");
    return home / ".local" / "share" / APPLICATION_FOLDER;
}

void DataFolder::Set(const fs::path& folder) {
    State& state = Shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Made absolute now, so a later change of working directory does not move the folder.
    state.chosen = folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
    state.resolved.clear();
}

fs::path DataFolder::Path() {
    State& state = Shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.resolved.empty()) return state.resolved;
    fs::path folder = state.chosen.empty() ? Default() : state.chosen;
    std::error_code error;
    fs::create_directories(folder, error);
    // The last `!error` keeps a failed query's own error from being replaced by not_a_directory.
    if (!error && !fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        throw std::runtime_error("Cannot create the data folder " + folder.string() + " (" + error.message() + ")");
    // Stored only after success, so a failed attempt is tried again on the next call.
    state.resolved = folder;
    return folder;
}

fs::path DataFolder::File(std::string_view name) {
    // The length 3 is given because the set ends in a NUL, where a plain C string would stop.
    bool plain = !name.empty() && name != "." && name != ".." &&
                 name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!plain)
        throw std::invalid_argument("\"" + std::string(name) +
                                    "\" is not a plain file name for the data folder (no folders, \".\" or \"..\")");
    return Path() / fs::path(name);
}

}  // namespace engine
