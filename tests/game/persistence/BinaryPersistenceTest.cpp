/*
 * Saves a small Journal through BinaryPersistence and reads it back from a temporary data folder,
 * then tries loading with a missing, empty or garbled file. The fixture points the engine's data
 * folder at that temporary one and collects warnings, so each test checks both the loaded value
 * and whether anything was logged.
 */
#include "game/persistence/BinaryPersistence.h"

#include <gtest/gtest.h>

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "tests/kit/TempFolder.h"

namespace Hatchvale {
namespace {

namespace fs = std::filesystem;

struct Journal {
    int entries = 0;
    std::string title = "untitled";
    std::vector<int> pages;

    bool operator==(const Journal&) const = default;
    template <class Archive>
    void serialize(Archive& archive) {
        // Serves saving and loading alike, so the field order is the file's layout; changing it
        // makes files written earlier read wrongly.
        archive(entries, title, pages);
    }
};

class BinaryPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::Set(_folder.Path());
        _previousSink =
            engine::Log::SetSink([this](engine::LogLevel level, std::string_view message, const engine::SceneObject*) {
                if (level == engine::LogLevel::Warning) _warnings.emplace_back(message);
            });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
        engine::Log::SetSink(_previousSink);
        engine::DataFolder::Set({});
    }

    kit::TempFolder _folder;
    engine::Log::Sink _previousSink;
    std::vector<std::string> _warnings;
};

TEST_F(BinaryPersistenceTest, SavedObjectComesBack) {
    BinaryPersistence<Journal> persistence("journal.bin");
    EXPECT_EQ(persistence.Path(), _folder.Path() / "journal.bin");
    const Journal saved{3, "Dragons of the North", {4, 8, 15}};
    persistence.Save(saved);
    // A second object does the loading, so the value must come from the file and not from the
    // first object's memory.
    EXPECT_EQ(BinaryPersistence<Journal>("journal.bin").Load(), saved);
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(BinaryPersistenceTest, MissingOrEmptyFileGivesAFreshObjectQuietly) {
    BinaryPersistence<Journal> persistence("journal.bin");
    EXPECT_EQ(persistence.Load(), Journal{});
    // Creates the file with no bytes in it.
    std::ofstream(persistence.Path()).close();
    EXPECT_EQ(persistence.Load(), Journal{});
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(BinaryPersistenceTest, UnreadableFileGivesAFreshObjectAndAWarningNamingIt) {
    BinaryPersistence<Journal> persistence("journal.bin");
    std::ofstream(persistence.Path(), std::ios::binary) << "scribbles, not a journal";
    EXPECT_EQ(persistence.Load(), Journal{});
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find(persistence.Path().string()), std::string::npos) << _warnings[0];
}

}  // namespace
}  // namespace Hatchvale
