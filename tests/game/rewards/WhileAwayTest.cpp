/*
 * Checks by table the two functions of WhileAway: one limits the time between two clock readings
 * to 0 up to 7200 seconds, the other puts a number of seconds into words.
 */
#include <gtest/gtest.h>

#include "game/rewards/WhileAway.h"

namespace {

using Hatchvale::WhileAway;

TEST(WhileAway, TimeAwayIsTheClocksStepCutToTwoHoursAndNeverBelowNothing) {
    constexpr long long LEFT = 1798804800;
    const struct {
        long long now;
        long long away;
    } cases[] = {
        {LEFT + 300, 300},
        {LEFT, 0},
        {LEFT + 2 * 3600, 2 * 3600},
        {LEFT + 3 * 3600, 2 * 3600},
        {LEFT + 365LL * 86400, 2 * 3600},  // a clock set a year ahead
        {LEFT - 1, 0},                     // set back a second
        {LEFT - 86400, 0},                 // or a day
    };
    for (const auto& c : cases) EXPECT_EQ(WhileAway::SecondsAway(LEFT, c.now), c.away) << c.now - LEFT;
}

// Leftover seconds are dropped and empty parts left out: 3599 reads 59 min, 7200 reads 2 h, and
// 4980 is 83 minutes, so 1 h 23 min.
TEST(WhileAway, TheTimeAwayReadsInHoursAndMinutes) {
    const struct {
        long long seconds;
        const char* said;
    } cases[] = {{1, "1 s"},       {59, "59 s"},  {60, "1 min"},        {300, "5 min"},
                 {3599, "59 min"}, {3600, "1 h"}, {4980, "1 h 23 min"}, {7200, "2 h"}};
    for (const auto& c : cases) EXPECT_EQ(WhileAway::Duration(c.seconds), c.said);
}

}  // namespace
