#include <gtest/gtest.h>

#include <vector>

#include "game/core/BooleanExtensions.h"
#include "game/core/IntExtensions.h"

namespace {

using namespace Hatchvale;

TEST(IntExtensions, SplitGivesTheRemainderToTheFirstParts) {
    struct Case {
        int number;
        int count;
        std::vector<int> parts;
    };
    const Case cases[] = {
        {10, 3, {4, 3, 3}},
        {7, 7, {1, 1, 1, 1, 1, 1, 1}},
        {2, 5, {1, 1, 0, 0, 0}},
        {0, 2, {0, 0}},
        {5, 1, {5}},
        {5, 0, {}},
        {5, -2, {}},
        {-7, 3, {-2, -2, -2}},  // a negative remainder is not handed out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.number << " in " << c.count);
        EXPECT_EQ(IntExtensions::Split(c.number, c.count), c.parts);
    }
}

TEST(IntExtensions, OnlyOneIsTrue) {
    EXPECT_TRUE(IntExtensions::ToBoolean(1));
    for (int value : {0, 2, -1}) EXPECT_FALSE(IntExtensions::ToBoolean(value)) << value;
    EXPECT_EQ(BooleanExtensions::ToInt(true), 1);
    EXPECT_EQ(BooleanExtensions::ToInt(false), 0);
}

}  // namespace
