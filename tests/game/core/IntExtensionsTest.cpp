/*
 * Checks that splitting a number into parts is exact, even for billions of parts, and that
 * booleans and ints convert both ways. Parts can be counted, indexed and iterated like a list, but
 * each value is worked out on request.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/core/BooleanExtensions.h"
#include "game/core/IntExtensions.h"

namespace {

using namespace Hatchvale;

std::vector<int> Listed(const IntExtensions::Parts& parts) { return {parts.begin(), parts.end()}; }

TEST(IntExtensions, SplitGivesTheRemainderToTheFirstParts) {
    struct Case {
        int number;
        int count;
        std::vector<int> parts;
    };
    // 10 in 3 is 3 each with 1 left over, which goes to the first part. A count of zero or less
    // gives no parts. -7 in 3 rounds toward zero to -2 each, so those parts add up to -6.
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
        EXPECT_EQ(Listed(IntExtensions::Split(c.number, c.count)), c.parts);
    }
}

// A harvestable authored with two billion hits once asked for a list of two billion parts.
TEST(IntExtensions, ASplitIntoBillionsOfPartsStoresNoneAndStaysExact) {
    constexpr int MAX = std::numeric_limits<int>::max();
    static_assert(sizeof(IntExtensions::Parts) <= 3 * sizeof(int), "parts are worked out, not stored");
    const IntExtensions::Parts ones = IntExtensions::Split(MAX, MAX);
    EXPECT_EQ(ones.Count(), MAX);
    EXPECT_EQ(ones[0], 1);
    EXPECT_EQ(ones[MAX - 1], 1);

    // 2147483647 in 1e9 parts: 147483647 threes, then twos.
    const IntExtensions::Parts uneven = IntExtensions::Split(MAX, 1'000'000'000);
    EXPECT_EQ(uneven[147'483'646], 3);
    EXPECT_EQ(uneven[147'483'647], 2);
    EXPECT_EQ(uneven[999'999'999], 2);

    long long sum = 0;
    int count = 0;
    // Each part is 214 or 215, since 7483647 is left over after giving 214 to each of the ten
    // million.
    for (int part : IntExtensions::Split(MAX, 10'000'000)) {
        sum += part;
        ++count;
    }
    EXPECT_EQ(sum, MAX);
    EXPECT_EQ(count, 10'000'000);
}

TEST(IntExtensions, OnlyOneIsTrue) {
    EXPECT_TRUE(IntExtensions::ToBoolean(1));
    for (int value : {0, 2, -1}) EXPECT_FALSE(IntExtensions::ToBoolean(value)) << value;
    EXPECT_EQ(BooleanExtensions::ToInt(true), 1);
    EXPECT_EQ(BooleanExtensions::ToInt(false), 0);
}

}  // namespace
