#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

using namespace Hatchvale::App;

namespace {

ParseResult Parse(std::vector<const char*> args) { return ParseCommandLine(args); }

TEST(CommandLine, ReadsEveryOption) {
    auto r = Parse({"--headless", "--frames", "600", "--seed", "7", "--data-dir", "/tmp/d", "--assets", "a", "--game-log"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 600);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(*r.options.dataDir, "/tmp/d");
    EXPECT_EQ(*r.options.assetsDir, "a");
    EXPECT_TRUE(r.options.gameLog);
    EXPECT_DOUBLE_EQ(*Parse({"--seconds", "2.5"}).options.seconds, 2.5);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--frames"}, "--frames needs"},
        {{"--headless", "--frames", "ten"}, "'ten' is not a positive whole number"},
        {{"--headless", "--frames", "0"}, "not a positive"},
        {{"--headless", "--frames", "5x"}, "not a positive"},
        {{"--seconds", "-1"}, "not a positive number"},
        {{"--seconds", "nan"}, "not a positive number"},
        {{"--seed", "-3"}, "--seed"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--headless", "--frames", "1", "--seconds", "1"}, "cannot be used together"},
        {{"--frames", "10"}, "--frames needs --headless"},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        EXPECT_FALSE(r.Ok()) << c.says;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace
