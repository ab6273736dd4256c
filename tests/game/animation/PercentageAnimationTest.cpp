/*
 * Runs a percentage animation on a bare scene, one fixed frame at a time, and records each value
 * it publishes. SetUp wires the clock, the recording subscriber and a one second linear curve; a
 * test then calls Animate and steps frames. Animate takes its first step at once, and completion
 * comes one frame after the last value, so most frame counts here allow for both. Pausing,
 * stopping, deactivating, chaining, looping and zero duration are each checked against what was
 * published and how often the callback ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/core/DeltaTime.h"
#include "tests/game/animation/SceneFrames.h"

using namespace engine;
using namespace Hatchvale;
using AnimationTests::FRAME;

namespace {

struct PercentageAnimationFixture : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    Scene scene;
    // Members are built in the order they are declared, so the scene must stand above the object
    // and the object above its animation.
    SceneObject& object = scene.CreateObject("Fader");
    PercentageAnimation& animation = object.AddComponent<PercentageAnimation>();
    DefaultDeltaTime clock;
    DurationCurve oneSecond;
    std::vector<float> values;       // every published value
    std::vector<float> percentages;  // the raw percentage behind each
    std::vector<long long> valueFrames;
    int completions = 0;
    long long completedFrame = -1;

    void SetUp() override {
        oneSecond.Duration = 1;
        oneSecond.Curve = Curve::Linear();
        animation.SetDeltaTime(&clock);
        // Percentage() is read inside the event, which keeps the three lists in step: index i in
        // each belongs to the same publication.
        animation.OnPercentageUpdated.Subscribe([this](float v) {
            values.push_back(v);
            percentages.push_back(animation.Percentage());
            valueFrames.push_back(Time::FrameCount());
        });
        animation.Initialize(&oneSecond, [this] {
            ++completions;
            completedFrame = Time::FrameCount();
        });
        // Animate steps by the current frame's time, so without this frame the first step would
        // have no known length.
        Frame();  // a frame has passed, as in play
    }
    void Frame() { AnimationTests::Frame(scene); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST_F(PercentageAnimationFixture, OneSecondAt60FpsPublishesAbout61ValuesAndCompletesAFrameAfterTheLast) {
    animation.Animate();
    ASSERT_EQ(values.size(), 1u);  // the first step runs inside Animate
    EXPECT_TRUE(animation.Playing());
    // The bound of 70 leaves room past the 61 or so steps of 1/60, and ends the loop if completion
    // fails to come.
    for (int i = 0; i < 70 && completions == 0; ++i) Frame();

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation.Playing());
    EXPECT_GE(values.size(), 60u);
    EXPECT_LE(values.size(), 62u);
    // The last step is the one that passes 1, and the step before it had not. Reaching 1 does not
    // end the run; going beyond it does.
    EXPECT_GT(percentages.back(), 1.0f);
    EXPECT_LE(percentages[percentages.size() - 2], 1.0f);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);  // the curve is clamped past its last key
    EXPECT_EQ(completedFrame, valueFrames.back() + 1);
    for (std::size_t i = 1; i < percentages.size(); ++i) EXPECT_NEAR(percentages[i] - percentages[i - 1], FRAME, 1e-5f);

    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(values.size(), percentages.size());
}

TEST_F(PercentageAnimationFixture, PausedPublishesNothingAndNeverCompletesUntilResumed) {
    animation.Animate();
    Frames(10);
    animation.Pause();
    const std::size_t published = values.size();
    const float held = animation.Percentage();
    // Two seconds, twice the duration, so a run that kept time behind the pause would show itself
    // here.
    Frames(120);
    EXPECT_EQ(values.size(), published);
    EXPECT_EQ(animation.Percentage(), held);
    EXPECT_EQ(completions, 0);
    // A paused run still counts as playing.
    EXPECT_TRUE(animation.Playing());

    animation.Resume();
    // Eleven steps were taken before the pause, one in Animate and ten in frames, so about 50
    // remain.
    Frames(70);
    EXPECT_EQ(completions, 1);
}

TEST_F(PercentageAnimationFixture, StopEndsTheRunWithoutTheCallback) {
    animation.Animate();
    Frames(10);
    animation.Stop();
    EXPECT_FALSE(animation.Playing());
    const std::size_t published = values.size();
    Frames(80);
    EXPECT_EQ(values.size(), published);
    EXPECT_EQ(completions, 0);

    // Also when a subscriber stops it while the first value is being published.
    PercentageAnimation& other = scene.CreateObject("Other").AddComponent<PercentageAnimation>();
    other.SetDeltaTime(&clock);
    other.Initialize(&oneSecond, [this] { ++completions; });
    int heard = 0;
    other.OnPercentageUpdated.Subscribe([&](float) {
        ++heard;
        // Stop is called while Animate is still inside its first step, so Animate must notice on
        // the way out and not carry on with the run.
        other.Stop();
    });
    other.Animate();
    EXPECT_FALSE(other.Playing());
    Frames(80);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(PercentageAnimationFixture, DeactivationEndsTheRunSilentlyAndLeavesItPlaying) {
    animation.Animate();
    Frames(10);
    // Switching the object off ends the run for good; switching it on again does not pick it up.
    // Playing() stays true all the same, so it can't be used to tell that the run is still moving.
    object.SetActive(false);
    object.SetActive(true);
    const std::size_t published = values.size();
    Frames(80);
    EXPECT_EQ(values.size(), published);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(animation.Playing());

    animation.Animate();  // starts over from 0
    // One step from zero, not a continuation from the 11/60 reached before.
    EXPECT_NEAR(percentages.back(), FRAME, 1e-6f);
    Frames(70);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation.Playing());
}

TEST_F(PercentageAnimationFixture, AnimateRestartsFromZeroWithTheLastInitialize) {
    animation.Animate();
    Frames(30);
    DurationCurve half;
    half.Duration = 0.5f;
    half.Curve = Curve::Linear();
    int second = 0;
    // Replaces both the curve and the callback, so the first run's completion must not be heard
    // any more.
    animation.Initialize(&half, [&] { ++second; });
    animation.Animate();
    // A step is 1/60 over 0.5, or 1/30, so the run needs about 30 steps and the 40 frames below
    // cover it.
    EXPECT_NEAR(animation.Percentage(), FRAME / 0.5f, 1e-6f);
    Frames(40);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PercentageAnimationFixture, ACompletionCallbackMayChainTheNextRun) {
    DurationCurve shortRun;
    shortRun.Duration = 0.1f;
    shortRun.Curve = Curve::Linear();
    int chained = 0;
    animation.Initialize(&shortRun, [&] {
        ++completions;
        // Replaces the callback that is running right now.
        animation.Initialize(&shortRun, [&] { ++chained; });
        // Uses the captures of a callback that has just been replaced, so the animation has to
        // keep the running one alive until it returns.
        animation.Animate();
    });
    animation.Animate();
    // Each run of 0.1 s takes about six steps and a frame to complete, so both fit well within 30
    // frames.
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(animation.Playing());

    // Without a new Initialize the callback stays for the next run.
    animation.Animate();
    Frames(30);
    EXPECT_EQ(chained, 2);
}

TEST_F(PercentageAnimationFixture, ZeroDurationJumpsPastTheEndAtOnceEvenOnAFrameWithoutTime) {
    DurationCurve instant;
    instant.Duration = 0;
    instant.Curve = Curve::Linear();
    animation.Initialize(&instant, [this] { ++completions; });
    // Makes the next frame's step zero, so that zero time meets zero duration.
    Time::TimeScale(0);
    Frame();  // a frame that took no game time
    animation.Animate();
    ASSERT_EQ(values.size(), 1u);
    // The percentage is past the end, and the clamped curve turns it into its last value.
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    Frame();
    EXPECT_EQ(completions, 1);
    // The completing frame publishes nothing of its own.
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(PercentageAnimationFixture, ALoopTurnsWithinOneStepOfEitherEndAndNeverCompletes) {
    DurationCurve loop;
    loop.Duration = 0.35f;  // steps of 1/21, so the ends are overshot
    loop.Curve = Curve::Linear();
    animation.SetLoop(true);
    animation.Initialize(&loop, [this] { ++completions; });
    animation.Animate();
    // One way takes about 21 steps, so 200 frames hold about nine turns; the check for five at the
    // end is a loose lower bound.
    Frames(200);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(animation.Playing());

    const float step = FRAME / loop.Duration;
    int turns = 0;
    // Compares each sample with both neighbours, so the first and last are left out.
    for (std::size_t i = 1; i + 1 < percentages.size(); ++i) {
        const float p = percentages[i];
        EXPECT_GT(p, -step - 1e-5f);
        EXPECT_LT(p, 1 + step + 1e-5f);
        const bool rising = percentages[i] > percentages[i - 1];
        const bool risesNext = percentages[i + 1] > percentages[i];
        // The direction differs before and after p, so p is the turning point and must lie at or
        // beyond the end it was heading for. Any other sample must still be short of that end.
        if (rising != risesNext) {
            ++turns;
            EXPECT_TRUE(rising ? p >= 1 : p <= 0) << "turned at " << p;
        } else {
            EXPECT_TRUE(rising ? p < 1 : p > 0) << "went past an end at " << p;
        }
    }
    EXPECT_GE(turns, 5);
}

TEST_F(PercentageAnimationFixture, RunsOnItsAuthoredClock) {
    UnscaledDeltaTime realTime;
    Time::TimeScale(0);
    Frame();
    animation.Animate();  // game time is stopped
    Frames(3);
    // Each step adds zero, so the run stays at its start without ending.
    EXPECT_EQ(animation.Percentage(), 0.0f);

    animation.SetDeltaTime(&realTime);
    animation.Animate();
    Frames(3);
    // Four steps: one inside Animate and three from the frames, 4/60 in all, while the time scale
    // is still 0.
    EXPECT_NEAR(animation.Percentage(), 4 * FRAME, 1e-5f);
}

}  // namespace
