#include <gtest/gtest.h>

#include <sstream>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetError.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/FileBytes.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale;

namespace {

const fs::path SHIPPED = fs::path(HATCHVALE_SOURCE_DIR) / "assets";

TEST(ContentCheck, EveryShippedLevelBuildsAndIsDescribed) {
    Content::ContentLibrary content;
    content.Load(SHIPPED);
    std::ostringstream out;
    Content::CheckContent(content, out);
    std::istringstream lines(out.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_NE(line.find("starting land"), std::string::npos) << line;
        EXPECT_NE(line.find("portal at"), std::string::npos) << line;
    }
    EXPECT_EQ(count, static_cast<int>(content.Levels().size()));
    EXPECT_GE(count, 10);
    EXPECT_NE(out.str().find("Level1: grid 4 x 4, 13 lands"), std::string::npos) << out.str();
}

// Every resource a level yields has a use there; a level that yields one nothing takes is named.
TEST(ContentCheck, NamesALevelWhoseResourceHasNoUse) {
    kit::TempFolder temp{"hatchvale-content"};
    const fs::path copy = temp / "assets";
    fs::copy(SHIPPED, copy, fs::copy_options::recursive);
    const fs::path layout = copy / "Layouts" / "Level1.json";
    std::string text = kit::ReadBytes(layout);
    // Without the smithy, nothing on the first level spends the gold its adult dragon brings.
    const std::string smithy = ", \"Upgrades_Smithy\"";
    ASSERT_NE(text.find(smithy), std::string::npos);
    text.erase(text.find(smithy), smithy.size());
    kit::WriteBytes(layout, text);
    Content::ContentLibrary content;
    content.Load(copy);
    std::ostringstream out;
    Content::CheckContent(content, out);
    EXPECT_NE(out.str().find("Level1: yields Gold with no use on the level"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("yields Wood"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Level2: yields"), std::string::npos) << out.str();
}

// The check sets lands and balances up as play does, in a store of its own: the store the game
// has open is neither replaced nor written to.
TEST(ContentCheck, LeavesTheOpenStoreAlone) {
    Content::ContentLibrary content;
    content.Load(SHIPPED);
    auto store = engine::PreferencesStore::InMemory();
    engine::PreferencesStore::SetMain(store.get());
    std::ostringstream out;
    Content::CheckContent(content, out);
    EXPECT_EQ(engine::PreferencesStore::Main(), store.get());
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_FALSE(store->HasKey("Resource-Wood_Multiplier"));
    engine::PreferencesStore::SetMain(nullptr);
}

// Each row breaks one file of a copy of the shipped assets; the load must name that file and,
// where it is one field's fault, the field.
TEST(ContentCheck, ABrokenFileIsNamedWithItsField) {
    struct Case {
        const char* file;
        const char* content;
        const char* says;
    };
    const Case cases[] = {
        {"Layouts/Level2.json", "{ \"Rows\": [", "Level2.json"},
        {"Layouts/Level3.json",
         "{ \"Rows\": [\"aS\", \"a\"], \"Legend\": [{\"Symbol\": \"a\", \"Land\": \"None\"}, {\"Symbol\": \"S\", "
         "\"Land\": \"Starting\"}] }",
         "\"Rows[1]\""},
        {"Layouts/Level3.json",
         "{ \"Rows\": [\"aSx\"], \"Legend\": [{\"Symbol\": \"a\", \"Land\": \"None\"}, {\"Symbol\": \"S\", \"Land\": "
         "\"Starting\"}] }",
         "'x' at column 2"},
        {"Layouts/Level4.json", "{ \"Rows\": [\"aa\"], \"Legend\": [{\"Symbol\": \"a\", \"Land\": \"None\"}] }",
         "no starting land"},
        {"Levels/Level5.json", "{ \"Type\": \"MapLevel\", \"MapTemplate\": \"Map_Nowhere\", \"Theme\": \"Meadow\" }",
         "\"MapTemplate\""},
        {"Levels/Level5.json", "{ \"Type\": \"MapLevel\", \"MapTemplate\": \"Map_Level5\", \"Theme\": \"Nope\" }",
         "Theme"},
    };
    for (const Case& c : cases) {
        kit::TempFolder temp{"hatchvale-content"};
        const fs::path copy = temp / "assets";
        fs::copy(SHIPPED, copy, fs::copy_options::recursive);
        std::ofstream(copy / c.file) << c.content;
        Content::ContentLibrary content;
        try {
            content.Load(copy);
            ADD_FAILURE() << "loading with a broken " << c.file << " succeeded";
        } catch (const engine::AssetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(fs::path(c.file).filename().string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

}  // namespace
