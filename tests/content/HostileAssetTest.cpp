/*
 * Each row of a table is played against a scratch copy of the shipped assets, so the shipped tree
 * is only read. The loop makes a clean copy, swaps one piece of text in one file, then loads the
 * copy and runs the asset checks on it. The error's text is kept and searched for three things:
 * the file, the quoted field and the row's phrase. Rows are independent, since the copy and the
 * library are both made anew for each.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetError.h"
#include "tests/kit/FileBytes.h"

namespace fs = std::filesystem;
using namespace Hatchvale;

namespace {

const fs::path SHIPPED = fs::path(HATCHVALE_SOURCE_DIR) / "assets";

// Values the loader once accepted and the game could not survive: each row changes one value of
// one shipped file, and loading (with the checks that play runs) must refuse it, naming the file,
// the field, and what is allowed.
TEST(HostileAssets, EachIsRefusedWithItsFileFieldAndRange) {
    struct Case {
        const char* file;
        const char* from;  // text of the shipped file ...
        // A std::string, unlike its neighbours, because the long-name row is joined together at
        // run time.
        std::string to;    // ... and what it becomes
        const char* field;
        // Matched as a substring, so a row may stop early: "give from 1 to" leaves the upper limit
        // unpinned.
        const char* says;
    };
    // The parentheses matter: braces would make a two-character string out of 33 and 'W'.
    const std::string longName(33, 'W');
    // Only the first match of the from text is replaced, so it must land on the field the row
    // names. "Amount": 9 is also the start of "Amount": 92, so that row needs Legend[5] to come
    // before Legend[7] in the file.
    const Case cases[] = {
        {"Harvests/Tree.json", "\"Health\": 3", "\"Health\": 2147483647", "Health", "give from 1 to 100"},
        {"Harvests/Tree.json", "\"Balance\": 6", "\"Balance\": -5", "Balance", "-5 is out of range: give from 0 to"},
        {"Harvests/Tree.json", "\"Duration\": 6", "\"Duration\": -1", "Duration", "give from 0 to 3600"},
        {"Resources/Wood.json", "\"Wood\"", "\"" + longName + "\"", "Name", "a name of 33 characters is refused"},
        {"Resources/Wood.json", "\"Wood\"", "\"Wo/od\"", "Name", "character 3 ('/') is refused"},
        {"Pets/SproutToGrove.json", "\"RequiredEgg\": 12", "\"RequiredEgg\": 2147483647", "RequiredEgg",
         "give from 1 to 1000000"},
        {"Skins/GoldenScales.json", "\"Cost\": 600", "\"Cost\": 2147483647", "Cost", "give from 0 to 1000000"},
        {"Skins/Ranger.json", "\"Worn\": \"Hat\"", "\"Worn\": \"Wig\"", "Player.Worn", "Wig"},
        {"Exchangers/StoneToGold.json", "\"Required\": 10", "\"Required\": 0", "Required", "give from 1 to"},
        {"Layouts/Level1.json", "\"Amount\": 92", "\"Amount\": 2147483647", "Legend[7].Price.Amount",
         "give from 1 to 1000000"},
        {"Layouts/Level1.json", "\"Amount\": 9", "\"Amount\": 11", "Legend[5].Price.Amount",
         "give from 1 to 10 (the other lands for sale in this layout)"},
        {"Layouts/Level1.json", "\"~ab~\"", "\"~ab~\", \"~~~~\", \"~~~a\"", "Rows[5]",
         "the land at column 3 has no land next to it"},
        {"Layouts/Level1.json", "\"~ab~\"", "\"~aS~\"", "Rows[3]",
         "a second starting land at column 2 (the first is in Rows[1], column 1)"},
        {"Layouts/Level1.json", "\"Contents\": [\"Portal\"]", "\"Contents\": []", "Legend",
         "no land holds a \"Portal\""},
        // The portal's land asks for five dragons; the map has one egg.
        {"Layouts/Level1.json", "{\"Kind\": \"Resource\", \"Resource\": \"Wood\", \"Amount\": 92}",
         "{\"Kind\": \"Dragons\", \"Amount\": 5}", "Rows[0]", "the portal at column 3 can never be reached"},
        {"Dragons/Ember.json", "\"Rate\": 2.5", "\"Rate\": 0", "Settings.Rate",
         "0 is out of range: give from 0.1 to 3600"},
        {"Dragons/Ember.json", "\"Name\": \"Ember\"", "\"Name\": \"Embers\"", "Name", "its file is Ember.json"},
        {"Evolutions/EmberToInferno.json", "\"Inferno\"", "\"Ember\"", "Adult", "would grow into itself"},
        {"Curves/Fade.json", "\"Duration\": 0.35", "\"Duration\": -0.35", "Duration", "give from 0 to 3600"},
        {"Curves/Fade.json", "{ \"time\": 1,", "{ \"time\": -1,", "Curve[1]", "give the keys in order of time"},
        {"Themes/Meadow.json", "\"meadow\"", "\"medow\"", "Texture",
         "no texture is named \"medow\", expected one of meadow"},
    };
    // The process id keeps test processes running at the same time out of each other's copy.
    const fs::path copy = fs::temp_directory_path() / ("hatchvale-hostile-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to.substr(0, 60));
        // Wipes the previous row's edit; a directory that does not exist yet is no error here.
        fs::remove_all(copy);
        fs::copy(SHIPPED, copy, fs::copy_options::recursive);
        std::string text = kit::ReadBytes(copy / c.file);
        const std::size_t at = text.find(c.from);
        // Ends the whole test, not just this row: without a match, replace would throw on npos.
        ASSERT_NE(at, std::string::npos) << "the shipped file no longer holds " << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream closes at the end of this statement, so the edit is on disk before
        // Load reads it.
        std::ofstream(copy / c.file, std::ios::binary | std::ios::trunc) << text;

        Content::ContentLibrary content;
        std::string message;
        try {
            content.Load(copy);
            Content::CheckAssets(content);
            // Reached only when neither call threw. It does not stop the test: message stays
            // empty, the three searches below fail too, and the next row still runs.
            ADD_FAILURE() << "the value was accepted";
        } catch (const engine::AssetError& e) {
            message = e.what();
        }
        // Compares just the last folder and file name, such as Harvests/Tree.json, so the scratch
        // path before them does not matter.
        EXPECT_NE(message.find((fs::path(c.file).parent_path().filename() / fs::path(c.file).filename()).string()),
                  std::string::npos)
            << message;
        // The quotes pin the whole field path: a message naming "Worn" would not pass for
        // "Player.Worn".
        EXPECT_NE(message.find("field \"" + std::string(c.field) + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    fs::remove_all(copy);
}

}  // namespace
