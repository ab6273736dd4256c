/*
 * Ties a directory to one object's lifetime: the constructor makes it, the destructor deletes it,
 * and copying is barred so that no two objects remove the same path.
 */
#pragma once
// A fresh folder under the system temporary folder, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hatchvale-test-XXXXXX").string();
        // mkdtemp writes the real name over the trailing XXXXXX, so it gets the string's own
        // buffer and the result is read back from there.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // A folder left without write permission would refuse to give up its entries. Errors are
        // dropped because a destructor must not throw.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
