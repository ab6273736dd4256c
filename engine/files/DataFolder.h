#pragma once
// The application's persistent data folder: where the preferences store and saved files live.
// By default $XDG_DATA_HOME/hatchvale, else ~/.local/share/hatchvale; --data-dir replaces it.
#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // The folder, created on first use. Throws std::runtime_error (one line naming the folder)
    // when it cannot be found or created.
    static std::filesystem::path Path();
    // Uses `folder` from now on (made absolute against the current folder); empty goes back to
    // the default.
    static void Set(const std::filesystem::path& folder);
    // The file `name` inside the folder. `name` is a plain file name: one with a folder
    // separator, or "." / "..", is refused with std::invalid_argument, since it would let
    // outside input pick a path beyond the folder.
    static std::filesystem::path File(std::string_view name);

    // Where the folder is when nothing was set, from the environment.
    static std::filesystem::path Default();
};

}  // namespace engine
