/*
 * Checks a progression that is ticked by hand and measures elapsed scaled time as a share of its
 * duration. Tick starts a frame of a chosen length and then advances the progression, while Listen
 * counts completions in the fixture. Nothing moves until Restart takes the percentage from its
 * maximum back to its minimum.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "game/animation/DurationProgression.h"

using namespace engine;
using namespace Hatchvale;

namespace {

struct DurationProgressionTest : ::testing::Test {
    int completed = 0;
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    void Listen(DurationProgression& p) {
        p.OnCompleted().Subscribe([this] { ++completed; });
    }
    static void Tick(DurationProgression& p, float dt) {
        // The frame must begin first, because the progression takes its step from the current
        // frame's time.
        Time::BeginFrame(dt);
        p.Tick();
    }
};

TEST_F(DurationProgressionTest, StartsCompleteAndAfterRestartCompletesOnceAfterItsDuration) {
    DurationProgression progression(0.5f);
    Listen(progression);
    EXPECT_EQ(progression.Percentage(), DurationProgression::MAX);
    Tick(progression, 0.1f);
    // Ticking a progression that was not restarted stays silent, although it already stands at
    // MAX.
    EXPECT_EQ(completed, 0);

    progression.Restart();
    EXPECT_EQ(progression.Percentage(), DurationProgression::MIN);
    // Each tick adds 0.1 / 0.5 = 0.2, so four reach 0.8 and the fifth completes.
    for (int i = 0; i < 4; ++i) Tick(progression, 0.1f);
    EXPECT_NEAR(progression.Percentage(), 0.8f, 1e-5f);
    EXPECT_EQ(completed, 0);
    Tick(progression, 0.1f);
    Tick(progression, 0.1f);  // clamped, and nothing after completion
    EXPECT_EQ(progression.Percentage(), DurationProgression::MAX);
    EXPECT_EQ(completed, 1);
}

TEST_F(DurationProgressionTest, FollowsScaledTime) {
    DurationProgression progression(1);
    progression.Restart();
    Time::TimeScale(0.5f);
    // 0.2 s at half scale is 0.1 s of a one second duration.
    Tick(progression, 0.2f);
    EXPECT_NEAR(progression.Percentage(), 0.1f, 1e-6f);
}

TEST_F(DurationProgressionTest, ZeroDurationCompletesAtTheFirstTickEvenWithoutTime) {
    DurationProgression progression(0);
    Listen(progression);
    progression.Restart();
    // Zero time over zero duration would be 0 / 0; the result must be MAX, not NaN.
    Tick(progression, 0);
    EXPECT_EQ(progression.Percentage(), DurationProgression::MAX);
    EXPECT_EQ(completed, 1);
}

TEST_F(DurationProgressionTest, SetPercentageAlwaysRaisesCompleted) {
    DurationProgression progression(1);
    Listen(progression);
    progression.SetPercentage(0.3f);
    EXPECT_EQ(progression.Percentage(), 0.3f);
    // Completion is raised even though 0.3 is short of MAX.
    EXPECT_EQ(completed, 1);
}

}  // namespace
