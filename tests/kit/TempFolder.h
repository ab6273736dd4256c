#pragma once
// A fresh folder under the system temporary folder, unique to this use, removed with everything
// in it when it goes out of scope. Its name starts with `prefix`, so that a folder a crashed run
// left behind says which test made it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace kit {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "hatchvale-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // A test may have taken its own permissions away to provoke a failure.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    // Writes `content` to a file under the folder, making the folders on its way.
    void Write(const std::filesystem::path& relative, std::string_view content) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << content;
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }

private:
    std::filesystem::path _path;
};

}  // namespace kit
