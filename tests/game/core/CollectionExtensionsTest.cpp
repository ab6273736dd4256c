/*
 * Checks shuffling and picking on lists and arrays. Shuffles are made repeatable by seeding the
 * main random source, while random picks are drawn often enough for each element to turn up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/ArrayExtensions.h"
#include "game/core/ListExtensions.h"

namespace {

using namespace Hatchvale;

std::vector<int> Numbers(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(CollectionExtensions, ShuffleIsAPermutationReproducibleFromTheMainSeed) {
    // The same seed is set again below, so the array's shuffle draws what the first list's did and
    // must end in the same order.
    engine::Random::SeedMain(42);
    std::vector<int> first = Numbers(20);
    ListExtensions::Shuffle(first);
    std::vector<int> second = Numbers(20);
    ListExtensions::Shuffle(second);

    EXPECT_NE(first, Numbers(20));
    EXPECT_NE(first, second);  // each shuffle draws a fresh source
    // Sorting gives back 0 to 19 only if no element was lost or doubled.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Numbers(20));

    engine::Random::SeedMain(42);
    std::array<int, 20> again{};
    std::iota(again.begin(), again.end(), 0);
    ArrayExtensions::Shuffle(again);  // arrays shuffle the same way as lists
    EXPECT_TRUE(std::equal(again.begin(), again.end(), first.begin()));
    // The main source is shared, so it goes back to the clock to keep later tests off the sequence
    // of seed 42.
    engine::Random::SeedMainFromClock();
}

TEST(CollectionExtensions, ShufflingOneOrNoElementChangesNothing) {
    std::vector<int> one{7};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> none;
    ListExtensions::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

TEST(CollectionExtensions, RandomPicksEveryElementAndEmptyGivesADefault) {
    const std::vector<int> list{3, 5, 9};
    std::set<int> seen;
    // The chance that 200 even draws miss one of three elements is about (2/3)^200, too small to
    // make the test flaky.
    for (int i = 0; i < 200; ++i) seen.insert(ListExtensions::Random(list));
    EXPECT_EQ(seen, (std::set<int>{3, 5, 9}));

    const int array[] = {4, 8};
    std::set<int> seenInArray;
    for (int i = 0; i < 200; ++i) seenInArray.insert(ArrayExtensions::Random(array));
    EXPECT_EQ(seenInArray, (std::set<int>{4, 8}));

    // An empty list gives the element type's default value: null for a pointer here, 0 for an int
    // below.
    EXPECT_EQ(ListExtensions::Random(std::vector<int*>{}), nullptr);
    EXPECT_EQ(ListExtensions::First(list), 3);
    EXPECT_EQ(ListExtensions::Last(list), 9);
    EXPECT_EQ(ArrayExtensions::First(array), 4);
    EXPECT_EQ(ArrayExtensions::Last(array), 8);
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{}), 0);
}

}  // namespace
