/*
 * Checks where DataFolder puts the player's files: the default taken from the environment, a
 * folder chosen with Set, and the names File accepts. The chosen folder is state shared by the
 * whole process, so the fixture resets it after each test. Environment changes are likewise undone
 * at the end of their scope.
 */
#include "engine/files/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets (or clears) an environment variable for one scope.
class ScopedVariable {
public:
    // A null value unsets the variable, which is a different case from setting it to an empty
    // string.
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv or
        // unsetenv below.
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

class DataFolderTest : public ::testing::Test {
protected:
    // Runs before _temp is destroyed, so DataFolder does not go on pointing at a deleted folder.
    void TearDown() override { DataFolder::Set({}); }
    kit::TempFolder _temp;
};

TEST_F(DataFolderTest, DefaultFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/player", "/xdg/data/hatchvale"},
        {nullptr, "/home/player", "/home/player/.local/share/hatchvale"},
        {"", "/home/player", "/home/player/.local/share/hatchvale"},
        {"relative/data", "/home/player", "/home/player/.local/share/hatchvale"},  // ignored, as XDG asks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(DataFolder::Default(), c.expected);
    }
}

TEST_F(DataFolderTest, ChosenFolderIsCreatedOnFirstUseAndFilesJoinIt) {
    const fs::path folder = _temp / "deep" / "data";
    DataFolder::Set(folder);
    EXPECT_FALSE(fs::exists(folder)) << "nothing is created before it is needed";
    EXPECT_EQ(DataFolder::File("save.bin"), folder / "save.bin");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(DataFolder::File("..hidden"), folder / "..hidden") << "dots inside a name are fine";
}

TEST_F(DataFolderTest, NamesThatReachOutsideTheFolderAreRefused) {
    DataFolder::Set(_temp.Path());
    // The last name needs its explicit length of 8, or the string would end at the embedded zero
    // and become plain "nul".
    const std::vector<std::string> names = {"",         ".",           "..",          "../escape",
                                            "sub/file", "/etc/passwd", "back\\slash", std::string("nul\0byte", 8)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW(DataFolder::File(name), std::invalid_argument);
    }
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsReportedWithItsPath) {
    // A regular file in the parent's place makes creating the folder fail whatever the user's
    // permissions.
    std::ofstream(_temp / "plain") << "x";
    const fs::path folder = _temp / "plain" / "data";
    DataFolder::Set(folder);
    try {
        DataFolder::Path();
        ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
