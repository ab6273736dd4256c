/*
 * Drives one table of time scale changes through a single test and reads three clocks after each.
 * The scaled clock must follow the scale, the unscaled one must keep the raw frame time, and the
 * fixed one must keep the step set before the loop. The scale is global state that carries over
 * from row to row.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "game/core/DeltaTime.h"
#include "game/core/TimeScaler.h"

using namespace engine;
using namespace Hatchvale;

namespace {

struct ClockTest : ::testing::Test {
    DefaultDeltaTime scaled;
    FixedDeltaTime fixed;
    UnscaledDeltaTime unscaled;
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
};

TEST_F(ClockTest, EachClockFollowsTheTimeScaleOrNot) {
    struct Case {
        void (*scale)();
        float expectedScale;
        float expectedScaled;
    };
    // The order of the rows matters, since Increase and Decrease work on the scale left by the row
    // before: 1 + 1.5 = 2.5, then 2.5 - 3 = -0.5.
    const Case cases[] = {
        {[] { TimeScaler::Pause(); }, TimeScaler::STOPPED_TIME, 0.0f},
        {[] { TimeScaler::Resume(); }, TimeScaler::NORMAL_TIME, 0.1f},
        {[] { TimeScaler::Increase(1.5f); }, 2.5f, 0.25f},
        {[] { TimeScaler::Decrease(3.0f); }, -0.5f, 0.0f},  // unclamped, and stopped below zero
    };
    Time::FixedDeltaTime(0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedScale);
        c.scale();
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.expectedScale);
        // Begun after the scale change, so the frame's 0.1 s is scaled by the new value: 0.1 * 2.5
        // = 0.25.
        Time::BeginFrame(0.1f);
        EXPECT_FLOAT_EQ(scaled.Get(), c.expectedScaled);
        EXPECT_FLOAT_EQ(unscaled.Get(), 0.1f);
        EXPECT_FLOAT_EQ(fixed.Get(), 0.02f);
    }
}

}  // namespace
