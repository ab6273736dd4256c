/*
 * Feeds argument lists to ParseCommandLine and to the checks on output paths, and compares the
 * options or the one-line error that come back. The first tests look at parsing alone: good
 * values, refused ones and the ends of the ranges. The OutputFolders tests parse first and then
 * pass the options on, either to CheckOutputFolders, which makes missing folders, or to
 * CheckOutputPaths, which is also given the save and the asset folder. From both, an empty string
 * means the output is accepted.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/OutputChecks.h"
#include "tests/kit/TempFolder.h"

using namespace Hatchvale::App;

namespace {

ParseResult Parse(std::vector<const char*> args) { return ParseCommandLine(args); }

TEST(CommandLine, ReadsEveryOption) {
    auto r = Parse({"--headless", "--frames", "600", "--seed", "7", "--data-dir", "/tmp/d", "--assets", "a",
                    "--game-log", "--debug-keys"});
    // Stops the test on a failed parse, since the lines below dereference optionals that might
    // then be empty.
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 600);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(*r.options.dataDir, "/tmp/d");
    EXPECT_EQ(*r.options.assetsDir, "a");
    EXPECT_TRUE(r.options.gameLog);
    EXPECT_TRUE(r.options.debugKeys);
    EXPECT_FALSE(Parse({"--headless"}).options.debugKeys);
    EXPECT_DOUBLE_EQ(*Parse({"--seconds", "2.5"}).options.seconds, 2.5);
    EXPECT_EQ(*Parse({"--wall-clock", "1798804800"}).options.wallClock, 1798804800);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
    struct Case {
        std::vector<const char*> args;
        // A piece of the expected message, so a case can pin the part that matters without
        // repeating the whole.
        const char* says;
    };
    // The limits on time and frames agree: 1000000 seconds at 60 frames a second are 60000000
    // frames, so 60000001 is one too many, and 0.01666667 seconds is a single frame. The window
    // limit applies after the pixel ratio: 8000 times 3 is 24000, above 16384, though 8000 alone
    // is not. The -h and --help pair shows that a repeat is reported under the long name.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--frames"}, "--frames needs"},
        {{"--headless", "--frames", "ten"}, "'ten' is not a positive whole number"},
        {{"--headless", "--frames", "0"}, "not a positive"},
        {{"--headless", "--frames", "5x"}, "not a positive"},
        {{"--seconds", "-1"}, "not a positive number"},
        {{"--seconds", "nan"}, "not a positive number"},
        {{"--seed", "-3"}, "--seed"},
        {{"--wall-clock", "yesterday"}, "'yesterday' is not a time in seconds since 1970"},
        {{"--wall-clock", "253402300800"}, "not a time in seconds since 1970"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--headless", "--frames", "1", "--seconds", "1"}, "cannot be used together"},
        // Numbers that parse but would run no frame, or more than the frame count holds.
        // What was typed is quoted with its control characters escaped, so the message is one line.
        {{"--\n"}, "unknown option '--\\x0a'"},
        {{"--seed", "1\x1b[2J"}, "'1\\x1b[2J' is not a whole number"},
        {{"--seconds", "1e300"},
         "--seconds: '1e300' is out of range: give from 0.01666667 (one frame) to 1000000 seconds"},
        {{"--seconds", "1e-9"}, "--seconds: '1e-9' is out of range: give from 0.01666667"},
        {{"--seconds", "1e999"}, "--seconds: '1e999' is out of range"},
        {{"--seconds", "inf"}, "--seconds: 'inf' is out of range"},
        {{"--screenshot-every", "1e-9", "shots"}, "--screenshot-every: '1e-9' is out of range"},
        {{"--headless", "--frames", "60000001"},
         "--frames: '60000001' is out of range: give from 1 to 60000000 frames"},
        {{"--headless", "--frames", "99999999999999999999"}, "--frames: '99999999999999999999' is out of range"},
        // A flag given twice is refused, whichever spelling and whether or not it takes a value.
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice; give it once"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
        {{"--screenshot-every", "1", "a", "--screenshot-every", "2", "b"}, "--screenshot-every is given twice"},
        {{"--kill-after", "hatch", "1"}, "--kill-after: 'hatch' is not a moment: give land, egg, evolution or level"},
        {{"--kill-after", "egg"}, "--kill-after needs a number of frames"},
        {{"--kill-after", "egg", "601"}, "not a number of frames from 0 to 600"},
        // A value is never taken from the next option.
        {{"--screenshot-every", "5", "--headless"},
         "--screenshot-every needs a folder after the seconds, not the option '--headless' (a path that begins with "
         "dashes can be "
         "written ./--headless)"},
        {{"--record", "--stats", "s.csv"}, "--record needs a file name, not the option '--stats'"},
        {{"--seed", "--headless"}, "--seed needs a number, not the option '--headless'"},
        {{"--data-dir", "--bot"}, "--data-dir needs a folder, not the option '--bot'"},
        // A phone's shape: four whole insets, a small whole pixel ratio, and a window to apply them to.
        {{"--insets"}, "--insets needs four numbers"},
        {{"--insets", "47,0,34"}, "--insets: '47,0,34' is not four whole numbers"},
        {{"--insets", "47,0,34,0,1"}, "is not four whole numbers"},
        {{"--insets", "47,-1,34,0"}, "is not four whole numbers"},
        {{"--insets", "47,,34,0"}, "is not four whole numbers"},
        {{"--pixel-ratio", "0"}, "--pixel-ratio: '0' is not a whole number from 1 to 4"},
        {{"--pixel-ratio", "2.5"}, "is not a whole number from 1 to 4"},
        {{"--headless", "--insets", "1,2,3,4"}, "--insets and --pixel-ratio need the window"},
        {{"--window", "8000x8000", "--pixel-ratio", "3"}, "more than 16384 pixels a side"},
        {{"--world-scale", "0.2"}, "--world-scale: '0.2' is not a number from 0.25 to 1"},
        {{"--world-scale", "1.5"}, "is not a number from 0.25 to 1"},
        {{"--world-scale", "nan"}, "is not a number from 0.25 to 1"},
        {{"--headless", "--world-scale", "0.5"}, "--world-scale needs the window"},
        {{"--headless", "--icon", "icon.png"}, "--icon needs the window"},
        {{"--icon"}, "--icon needs a file name"},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        EXPECT_FALSE(r.Ok()) << c.says;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        // Matters most for the option typed with a line break in it, which would split the message
        // if it were echoed as it is.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, ReadsAPhonesShape) {
    // 390x844 at ratio 3 comes to 1170x2532 pixels, well inside the limit of 16384 a side.
    auto r = Parse({"--window", "390x844", "--pixel-ratio", "3", "--insets", "47,0,34,0"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(*r.options.windowWidth, 390);
    EXPECT_EQ(*r.options.pixelRatio, 3);
    EXPECT_EQ(*r.options.insets, (std::array<int, 4>{47, 0, 34, 0}));
}

TEST(CommandLine, AcceptsTheEndsOfTheRanges) {
    // The ./ in front lets a folder name that starts with two dashes through, as the refusal's
    // message advises; a single dash, as in -r.replay below, needs no such help.
    EXPECT_EQ(*Parse({"--screenshot-every", "5", "./--headless"}).options.screenshotDir, "./--headless");
    EXPECT_EQ(*Parse({"--record", "-r.replay"}).options.record, "-r.replay");
    // 0.0167 lies just above the lower limit of 0.01666667; the other two values are the upper
    // limits themselves.
    EXPECT_TRUE(Parse({"--seconds", "0.0167"}).Ok());
    EXPECT_TRUE(Parse({"--seconds", "1000000"}).Ok());
    EXPECT_TRUE(Parse({"--headless", "--frames", "60000000"}).Ok());
}

class OutputFolders : public ::testing::Test {
protected:
    kit::TempFolder temp{"hv-cli"};
    // Declared after temp because it is initialised from it, and members are built in order of
    // declaration.
    std::filesystem::path dir = temp.Path();
    static std::string Check(std::vector<const char*> args) {
        auto r = ParseCommandLine(args);
        // An ASSERT cannot be used in a function that returns a value, so a failed parse is
        // recorded and the check still runs.
        EXPECT_TRUE(r.Ok()) << r.error;
        return CheckOutputFolders(r.options);
    }
};

TEST_F(OutputFolders, MakesMissingFoldersAndLeavesNothingBehind) {
    // The strings are named because the argument list holds only pointers into them, which must
    // stay valid during the call.
    const std::string shot = (dir / "a" / "b" / "shot.png").string();
    const std::string every = (dir / "every").string();
    // --screenshot names a file, so its parent a/b is made; --screenshot-every names the folder
    // itself.
    EXPECT_EQ(Check({"--screenshot", shot.c_str(), "--screenshot-every", "1", every.c_str()}), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    // Empty folders show that the check leaves neither a picture nor a trial file in them.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "every"));
}

TEST_F(OutputFolders, NamesTheFlagAndTheFolderThatCannotBeWritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    std::filesystem::create_directories(dir / "locked");
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // made in it.
    std::filesystem::permissions(dir / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string shot = (dir / "locked" / "shot.png").string();
    const std::string error = Check({"--screenshot", shot.c_str()});
    EXPECT_NE(error.find("--screenshot: cannot write into the folder " + (dir / "locked").string()), std::string::npos)
        << error;
    // The first letter is left off so that a capital or a small P matches.
    EXPECT_NE(error.find("ermission denied"), std::string::npos) << error;
    // Reached even when an expectation above fails, so the folder does not stay locked for the
    // clean-up.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
}

TEST_F(OutputFolders, RefusesAFolderThatIsAFile) {
    { std::ofstream(dir / "file") << "x"; }
    // Two ways to meet the file: as the output folder itself, and as the parent of a picture,
    // where no folder can be made.
    const std::string every = (dir / "file").string();
    const std::string under = (dir / "file" / "shot.png").string();
    EXPECT_NE(Check({"--screenshot-every", "1", every.c_str()}).find("--screenshot-every: "), std::string::npos);
    EXPECT_NE(Check({"--screenshot", under.c_str()}).find("--screenshot: cannot create the folder"), std::string::npos);
}

// An output aimed at the save, by any path to it, or into the assets would overwrite them.
TEST_F(OutputFolders, RefusesAnOutputOverTheSaveOrTheAssets) {
    namespace fs = std::filesystem;
    const fs::path store = dir / "data" / "preferences.sqlite";
    const fs::path assets = dir / "assets";
    fs::create_directories(store.parent_path());
    fs::create_directories(assets / "Levels");
    { std::ofstream(store) << "x"; }
    { std::ofstream(assets / "Levels" / "Level1.json") << "{}"; }
    // The links come after the save is written, as a hard link needs an existing file. It is a
    // second name for the same file with no link to resolve, so comparing resolved paths alone
    // would miss it.
    fs::create_symlink(store, dir / "link.sqlite");
    fs::create_hard_link(store, dir / "hard.sqlite");
    fs::create_directory_symlink(dir / "data", dir / "alias");
    struct Case {
        std::vector<std::string> args;
        std::string says;  // empty: allowed
    };
    // The -wal, -shm and .lock files and new.replay do not exist here, so they must be refused by
    // their paths alone. The last two cases show that the save's folder is open to outputs: the
    // refusal covers the save's files, not their neighbours.
    const Case cases[] = {
        {{"--record", store.string()}, "--record: " + store.string() + " is the save"},
        {{"--stats", store.string() + "-wal"}, "is part of the save"},
        {{"--record", store.string() + "-shm"}, "is part of the save"},
        {{"--stats", store.string() + ".lock"}, "is part of the save"},
        {{"--record", (dir / "link.sqlite").string()}, "is the save"},
        {{"--record", (dir / "hard.sqlite").string()}, "is the save"},
        {{"--stats", (dir / "alias" / "preferences.sqlite").string()}, "is the save"},
        {{"--screenshot", store.string()}, "--screenshot: "},
        {{"--stats", (assets / "Levels" / "Level1.json").string()}, "is in the game's asset folder"},
        {{"--record", (assets / "new.replay").string()}, "is in the game's asset folder"},
        {{"--screenshot-every", "1", (assets / "Levels").string()}, "choose a folder outside it"},
        {{"--record", (dir / "data" / "run.replay").string()}, ""},
        {{"--screenshot-every", "1", (dir / "data").string()}, ""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> args;
        for (const std::string& a : c.args) args.push_back(a.c_str());
        auto r = ParseCommandLine(args);
        ASSERT_TRUE(r.Ok()) << r.error;
        const std::string error = CheckOutputPaths(r.options, store, assets);
        // The allowed cases need their own comparison: searching for an empty string succeeds at
        // position 0 of any text, so it would let any error pass.
        if (c.says.empty())
            EXPECT_EQ(error, "") << c.args.back();
        else
            EXPECT_NE(error.find(c.says), std::string::npos) << c.args.back() << ": " << error;
    }
}

}  // namespace
