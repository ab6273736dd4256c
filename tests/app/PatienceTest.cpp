#include <gtest/gtest.h>

#include "app/Patience.h"

using Hatchvale::App::Patience;

namespace {

// The livelock seen at level 4: two pickups in sight but out of reach, chosen in turn every step.
// Each keeps its own count, so both are given up after their steps, however they alternate.
TEST(Patience, TwoSpotsTakenInTurnAreBothGivenUp) {
    Patience patience(10);
    const engine::Vec3 a{1, 0, 1}, b{4, 0, 2};
    int steps = 0;
    // Both spend on every step (no short circuit), so neither count lags behind the other.
    auto both = [&] {
        const bool first = patience.Spend(a);
        const bool second = patience.Spend(b);
        return first || second;
    };
    while (both() && steps < 1000) ++steps;
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(patience.GivenUp(a));
    EXPECT_TRUE(patience.GivenUp({4.05f, 0, 2}));  // the same spot, a hair off
    EXPECT_EQ(patience.GivenUpCount(), 2u);
    EXPECT_FALSE(patience.Spend(a));

    // A land opening or a new level gives every spot its steps again.
    patience.Forget();
    EXPECT_FALSE(patience.GivenUp(a));
    EXPECT_TRUE(patience.Spend(a));
}

}  // namespace
