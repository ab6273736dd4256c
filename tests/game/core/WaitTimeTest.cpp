/*
 * Tests a component that calls back after a delay, by stepping game time by hand and recording
 * which callbacks ran and when. Advance moves the clock and then runs the scene's phases, while
 * callbacks made by Note add their name and the time to one list. A component has one pending wait
 * at a time, so the tests ask when it is replaced, dropped or left running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"
#include "game/core/WaitTime.h"

namespace {

using Hatchvale::WaitTime;
using Strings = std::vector<std::string>;

// Frames of a quarter second: exact in binary, so the deadlines below fall on frame boundaries.
constexpr float FRAME = 0.25f;

struct WaitTimeTest : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed

    // The clock moves before the phases run, so they see the new time. Advance(0.75f) runs three
    // frames, with t at 0, 0.25 and 0.5.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) {
            engine::Time::BeginFrame(FRAME);
            scene.RunStart();
            scene.RunUpdate();
            scene.RunRoutines();
            scene.EndOfFrame();
        }
    }
    // A callback that notes its name and the scaled time it ran at.
    std::function<void()> Note(std::string name) {
        // The time is read when the callback runs, not when it is made. Cutting to four characters
        // turns 0.500000 into 0.50, which gives two decimals for times below 10.
        return [this, name] { calls.push_back(name + "@" + std::to_string(engine::Time::Now()).substr(0, 4)); };
    }

    // The two references below are initialised from the members above them, so this order must
    // stay.
    engine::Scene scene;
    engine::SceneObject& object = scene.CreateObject("waiter");
    WaitTime& wait = object.AddComponent<WaitTime>();
    Strings calls;
};

// A delay of zero or less calls back inside Begin itself and takes no part in the pending wait, so
// g still fires at its own time.
TEST_F(WaitTimeTest, NoWaitCallsAtOnceAndLeavesAPendingCallRunning) {
    wait.Begin(0.5f, Note("g"));
    wait.Begin(0, Note("f"));
    wait.Begin(-1, Note("h"));
    wait.Begin(0, nullptr);
    EXPECT_EQ(calls, (Strings{"f@0.00", "h@0.00"}));
    Advance(1);
    EXPECT_EQ(calls, (Strings{"f@0.00", "h@0.00", "g@0.50"}));
}

TEST_F(WaitTimeTest, ANewWaitReplacesThePendingOne) {
    wait.Begin(0.5f, Note("f"));
    wait.Begin(1, Note("g"));
    Advance(2);
    EXPECT_EQ(calls, (Strings{"g@1.00"}));
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(WaitTimeTest, WaitsInScaledTime) {
    engine::Time::TimeScale(0.5f);
    wait.Begin(0.5f, Note("f"));
    // At half speed three frames add 0.375 scaled seconds, short of 0.5; the fourth frame brings
    // the clock to exactly 0.5.
    Advance(0.75f);
    EXPECT_TRUE(calls.empty());
    Advance(0.25f);
    EXPECT_EQ(calls, (Strings{"f@0.50"}));
}

TEST_F(WaitTimeTest, StopAndDeactivationDropThePendingCall) {
    wait.Begin(0.5f, Note("stopped"));
    wait.Stop();
    wait.Stop();
    Advance(1);

    wait.Begin(0.5f, Note("deactivated"));
    object.SetActive(false);
    // Activating the object again does not revive the wait.
    object.SetActive(true);
    Advance(1);

    wait.Begin(0.5f, Note("destroyed"));
    // Has to be the last case, because wait refers to a component of this object.
    scene.Destroy(object);
    Advance(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WaitTimeTest, CallbackMayStartTheNextWaitOrStopFromInside) {
    int repeats = 0;
    // The callback names itself by reference, so it has to live on in the test until the last wait
    // is over.
    std::function<void()> again = [&] {
        Note("tick")();
        if (++repeats < 3) wait.Begin(0.5f, again);
    };
    wait.Begin(0.5f, again);
    Advance(3);
    EXPECT_EQ(calls, (Strings{"tick@0.50", "tick@1.00", "tick@1.50"}));

    calls.clear();
    wait.Begin(0.5f, [&] {
        // Stopping from inside does not cut the running callback short: the note after it is still
        // written. The clock stood at 3.00 when this wait began, hence 3.50.
        wait.Stop();
        Note("stopping")();
    });
    Advance(1);
    EXPECT_EQ(calls, (Strings{"stopping@3.50"}));
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

}  // namespace
