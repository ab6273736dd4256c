/*
 * Gives a test an empty folder of its own: the constructor creates it, Write fills it and the
 * destructor deletes it with its contents.
 */
#pragma once
// A throw-away asset root in the temporary folder, removed again when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace assets_test {

class TempAssetRoot {
public:
    TempAssetRoot() {
        // Null when no test is running, so an object must be made within a test or its fixture.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs running side by side apart. Two objects alive in one
        // test would share a path, and the second would wipe the first.
        _path = std::filesystem::temp_directory_path() /
                ("hatchvale-assets-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempAssetRoot() {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::filesystem::path& relative, std::string_view content) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    std::filesystem::path _path;
};

}  // namespace assets_test
