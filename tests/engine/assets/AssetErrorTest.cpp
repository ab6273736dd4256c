/*
 * Feeds the asset library one faulty folder tree at a time and checks the error it answers with.
 * Each row of the table lays its files over a small valid tree, and the loop loads the result into
 * a new library. The message has to name the file and the place of the mistake on a single line,
 * and the library has to stay empty. A new kind of mistake needs only a new row.
 */
#include "engine/assets/AssetError.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "tests/kit/TempFolder.h"
#include "tests/engine/assets/TestAssetKinds.h"

namespace assets_test {
namespace {

// One mistake and the message it should give. The title is used for the trace, so it should say
// which row failed.
struct BadCase {
    const char* title;
    // Keyed by path below the root. A row that gives Resources/Wood.json puts its own text in
    // place of the valid one; other paths are added beside it.
    std::map<std::string, std::string> files;  // on top of a valid Resources/Wood.json
    // Split wherever the message holds text the row does not pin down, such as what stands between
    // "unknown field of " and "ResourceType". Each part is searched for on its own, so their order
    // is not checked.
    std::vector<std::string> expected;         // substrings of the message
};

// Places inside a file are written as a path with indices from 0: "Groups[1].Value" is the Value
// of the second group. For malformed JSON the place is a line and column counted from 1: in the
// first row the third line is two spaces, "Order" in quotes, a colon and a space, which makes 11
// characters, so the stray brace is column 12. Numbers have two kinds of limit: 3000000000 does
// not fit the integer type, whose largest 32-bit value is 2147483647, while that very value fits
// and fails only the field's own range of 1 to 10.
const std::vector<BadCase> BAD_CASES = {
    {"malformed JSON",
     {{"Resources/Wood.json", "{\n  \"DisplayName\": \"Wood\",\n  \"Order\": }"}},
     {"Resources/Wood.json: malformed JSON", "line 3, column 12"}},
    {"top level is not an object",
     {{"Holders/Box.json", "[]"}},
     {"Holders/Box.json: expected a JSON object, got an array"}},
    {"unknown field",
     {{"Resources/Wood.json", R"({"DisplayName": "Wood", "Colour": "#FFFFFF"})"}},
     {"Resources/Wood.json: field \"Colour\": unknown field of ", "ResourceType"}},
    {"missing required field",
     {{"Resources/Wood.json", R"({"Order": 1})"}},
     {"Resources/Wood.json: field \"DisplayName\": missing required field"}},
    {"wrong type",
     {{"Resources/Wood.json", R"({"DisplayName": "Wood", "Order": "3"})"}},
     {"Resources/Wood.json: field \"Order\": expected an integer, got a string"}},
    {"fraction for an integer",
     {{"Resources/Wood.json", R"({"DisplayName": "Wood", "Order": 2.5})"}},
     {"field \"Order\": expected an integer, got 2.5"}},
    {"integer out of range",
     {{"Resources/Wood.json", R"({"DisplayName": "Wood", "Order": 3000000000})"}},
     {"field \"Order\": expected an integer, got 3000000000, which is out of range"}},
    {"bad hex colour",
     {{"Resources/Wood.json", R"({"DisplayName": "Wood", "Color": "#12345"})"}},
     {"field \"Color\": expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345\""}},
    {"wrong element in a vector of references",
     {{"Resources/Wood.json", R"({"DisplayName": "Wood", "Others": ["Wood", 3]})"}},
     {"Resources/Wood.json: field \"Others[1]\": expected the name of a ", "got an integer"}},
    {"wrong type deep in a vector of structs",
     {{"Holders/Box.json", R"({"Groups": [{"Key": "Wood"}, {"Key": "Wood", "Value": true}]})"}},
     {"Holders/Box.json: field \"Groups[1].Value\": expected an integer, got a boolean"}},
    {"null for a required reference",
     {{"Holders/Box.json", R"({"Groups": [{"Key": null}]})"}},
     {"Holders/Box.json: field \"Groups[0].Key\": expected the name of a ", "got null"}},
    {"dangling name",
     {{"Holders/Box.json", R"({"Groups": [{"Key": "Wood"}, {"Key": "Ston"}]})"}},
     {"Holders/Box.json: field \"Groups[1].Key\": no ", "ResourceType is named \"Ston\""}},
    {"name of an asset of another kind",
     {{"Holders/Box.json", R"({"Main": "Box"})"}},
     {"Holders/Box.json: field \"Main\": \"Box\" is a ", "Holder, not a ", "ResourceType"}},
    {"name that several kinds share",
     {{"Holders/Wood.json", R"({"Any": "Wood"})"}},
     {"Holders/Wood.json: field \"Any\": \"Wood\" is ambiguous: both a ", "ResourceType and a ",
      "Holder have that name"}},
    {"vector of the wrong length",
     {{"Holders/Box.json", R"({"Size": [1, 2, 3]})"}},
     {"Holders/Box.json: field \"Size\": expected [x, y] or {\"x\", \"y\"}, got an array of 3"}},
    {"bad component of a vector",
     {{"Holders/Box.json", R"({"Size": {"x": 1, "y": "2"}})"}},
     {"Holders/Box.json: field \"Size.y\": expected a number, got a string"}},
    {"curve key without a value",
     {{"Holders/Box.json", R"({"Ease": [{"time": 0, "value": 0}, {"time": 1}]})"}},
     {"Holders/Box.json: field \"Ease[1].value\": missing required field"}},
    {"unknown field of a curve key",
     {{"Holders/Box.json", R"({"Ease": [{"time": 0, "value": 1, "tangent": 2}]})"}},
     {"Holders/Box.json: field \"Ease[0].tangent\": unknown field of engine::CurveKey"}},
    {"empty curve",
     {{"Holders/Box.json", R"({"Ease": []})"}},
     {"Holders/Box.json: field \"Ease\": a curve needs at least one key"}},
    {"curve keys out of order",
     {{"Holders/Box.json",
       R"({"Ease": [{"time": 0, "value": 0}, {"time": 1, "value": 1}, {"time": 0.5, "value": 2}]})"}},
     {"Holders/Box.json: field \"Ease[2]\": time 0.5 is before the time of the key ahead of it (1)"}},
    {"whole number below its range",
     {{"Holders/Box.json", R"({"Hits": 0})"}},
     {"Holders/Box.json: field \"Hits\": 0 is out of range: give from 1 to 10"}},
    {"whole number far above its range",
     {{"Holders/Box.json", R"({"Hits": 2147483647})"}},
     {"field \"Hits\": 2147483647 is out of range: give from 1 to 10"}},
    {"number above its range",
     {{"Holders/Box.json", R"({"Pause": 2.75})"}},
     {"Holders/Box.json: field \"Pause\": 2.75 is out of range: give from 0 to 2.5"}},
    {"unknown enum value",
     {{"Holders/Box.json", R"({"Rarity": "Epic"})"}},
     {"Holders/Box.json: field \"Rarity\": unknown value \"Epic\", expected one of Common, Rare"}},
    {"key given twice",
     {{"Holders/Box.json", R"({"Groups": [{"Key": "Wood"}, {"Key": "Wood", "Key": "Stone"}]})"}},
     {"Holders/Box.json: field \"Groups[1].Key\": given twice in one object"}},
    {"unknown Type",
     {{"Clocks/Slow.json", R"({"Type": "SlowDeltaTime"})"}},
     {"Clocks/Slow.json: field \"Type\": unknown type \"SlowDeltaTime\" of ",
      "expected one of DefaultDeltaTime, FixedDeltaTime, UnscaledDeltaTime"}},
    {"Type that is not a name",
     {{"Clocks/Slow.json", R"({"Type": 3})"}},
     {"Clocks/Slow.json: field \"Type\": expected one of DefaultDeltaTime, FixedDeltaTime, UnscaledDeltaTime, got "}},
    {"no Type for an abstract kind",
     {{"Clocks/Slow.json", R"({"Scale": 2})"}},
     {"Clocks/Slow.json: field \"Type\": missing required field"}},
    {"field of another subtype",
     {{"Clocks/Slow.json", R"({"Type": "DefaultDeltaTime", "Interval": 1})"}},
     {"Clocks/Slow.json: field \"Interval\": unknown field of ", "DefaultDeltaTime"}},
    {"Type on a kind without subtypes",
     {{"Resources/Wood.json", R"({"DisplayName": "Wood", "Type": "Stone"})"}},
     {"Resources/Wood.json: field \"Type\": unknown field of "}},
    {"same name twice in one kind",
     {{"ExtraResources/Wood.json", R"({"DisplayName": "More wood"})"}},
     {"ExtraResources/Wood.json: another ", "ResourceType is already named \"Wood\" (", "/Resources/Wood.json)"}},
};

TEST(AssetLoadErrors, NameTheFileAndTheFieldInOneLineAndKeepNothing) {
    for (const BadCase& bad : BAD_CASES) {
        SCOPED_TRACE(bad.title);
        // A folder per row, so no file of an earlier mistake is left to spoil the next.
        kit::TempFolder root{"hatchvale-assets"};
        // Gives the rows that refer to "Wood" something to find, so that the planted mistake is
        // the only one in the tree.
        root.Write("Resources/Wood.json", R"({"DisplayName": "Wood"})");
        // Has to come after the valid file, or that file would overwrite the faulty version.
        for (const auto& [path, content] : bad.files) root.Write(path, content);
        // Also new for each row, so the count at the end speaks for this load alone.
        engine::AssetLibrary library;
        // Before Load, since it ties folder names to the types their files are read into.
        RegisterTestKinds(library);
        std::string message;
        try {
            library.Load(root.Path());
            // Does not end the test: the message stays empty, the searches below fail too, and the
            // next row still runs.
            ADD_FAILURE() << "loaded without an error";
        } catch (const engine::AssetError& e) {
            // Copied out because the exception is gone after the handler. An exception of another
            // type is not caught here and ends the whole test as a failure.
            message = e.what();
        }
        // Prints the full message on failure, which shows the real wording next to the missing
        // part.
        for (const std::string& part : bad.expected) EXPECT_NE(message.find(part), std::string::npos) << message;
        // The row with malformed JSON has line breaks in its own text, and none of them may reach
        // the message.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        // Where only a holder or a clock is faulty, the valid Wood is not kept either: a load
        // succeeds as a whole or leaves nothing.
        EXPECT_EQ(library.Count(), 0u);
    }
}

}  // namespace
}  // namespace assets_test
