#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct Runner : Component {
    std::vector<int> log;
    Routine Steps() {
        log.push_back(1);
        co_await Wait::Frame();
        log.push_back(2);
        co_await Wait::Seconds(0.5f);
        log.push_back(3);
    }
    // Counts each frame it is resumed, for ever.
    Routine Tick(int* ticks) {
        for (;;) {
            co_await Wait::Frame();
            ++*ticks;
        }
    }
    // Ends after `frames` frames.
    Routine For(int frames) {
        for (int i = 0; i < frames; ++i) co_await Wait::Frame();
    }
    // Switches its own object off while it runs, then would go on.
    Routine SwitchOff(int* after) {
        co_await Wait::Frame();
        Object().SetActive(false);
        ++*after;  // runs on; the routine ends at its next wait
        co_await Wait::Frame();
        ++*after;
    }
    Routine StopSelf(RoutineHandle* self) {
        co_await Wait::Frame();
        StopRoutine(*self);
        log.push_back(9);  // runs on; the routine ends at its next wait
        co_await Wait::Frame();
        log.push_back(10);
    }
};

void Frame(Scene& s, float dt = 0.1f) {
    Time::BeginFrame(dt);
    s.RunStart();
    s.RunUpdate();
    s.RunRoutines();
    s.EndOfFrame();
}

TEST(Routines, RunToFirstWaitThenResumeOnFramesAndScaledSeconds) {
    engine::Run run;
    Scene scene;
    auto& r = scene.CreateObject("r").AddComponent<Runner>();
    RoutineHandle h = r.StartRoutine(r.Steps());
    EXPECT_EQ(r.log, (std::vector<int>{1}));
    Frame(scene);
    EXPECT_EQ(r.log, (std::vector<int>{1, 2}));
    Time::TimeScale(0.5f);
    for (int i = 0; i < 9; ++i) Frame(scene);  // 0.45 s of scaled time
    EXPECT_EQ(r.log.size(), 2u);
    Frame(scene);
    Frame(scene);
    EXPECT_EQ(r.log, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(r.RoutineRunning(h));
}

TEST(Routines, DroppedOnDeactivationAndStoppableFromInside) {
    engine::Run run;
    Scene scene;
    auto& obj = scene.CreateObject("r");
    auto& r = obj.AddComponent<Runner>();
    RoutineHandle h = r.StartRoutine(r.Steps());
    obj.SetActive(false);
    EXPECT_FALSE(r.RoutineRunning(h));
    obj.SetActive(true);
    Frame(scene);
    EXPECT_EQ(r.log, (std::vector<int>{1}));

    RoutineHandle self;
    self = r.StartRoutine(r.StopSelf(&self));
    Frame(scene);
    Frame(scene);
    EXPECT_EQ(r.log, (std::vector<int>{1, 9}));
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

// Two owners' routines interleaved, some ended and their slots reused: switching one owner off
// stops exactly its own, the one switching it off included (at its next wait), and the other's
// run on.
TEST(Routines, SwitchingAnOwnerOffStopsOnlyItsOwn) {
    engine::Run run;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Runner>();
    auto& b = scene.CreateObject("b").AddComponent<Runner>();
    int aTicks = 0, bTicks = 0, after = 0;
    std::vector<RoutineHandle> aHandles, bHandles;
    for (int i = 0; i < 4; ++i) {
        aHandles.push_back(a.StartRoutine(a.For(1 + i % 2)));
        bHandles.push_back(b.StartRoutine(b.Tick(&bTicks)));
        aHandles.push_back(a.StartRoutine(a.Tick(&aTicks)));
    }
    Frame(scene);
    Frame(scene);
    Frame(scene);  // the short ones have ended; their slots are free
    aHandles.push_back(a.StartRoutine(a.Tick(&aTicks)));
    aHandles.push_back(a.StartRoutine(a.SwitchOff(&after)));
    bHandles.push_back(b.StartRoutine(b.For(100)));
    EXPECT_EQ(scene.Routines().Count(), 11u);

    Frame(scene);  // SwitchOff runs and switches `a` off
    EXPECT_EQ(after, 1);
    Frame(scene);
    EXPECT_EQ(after, 1) << "the routine that switched its owner off ends at its next wait";
    for (RoutineHandle h : aHandles) EXPECT_FALSE(a.RoutineRunning(h));
    for (RoutineHandle h : bHandles) EXPECT_TRUE(b.RoutineRunning(h));
    const int aStopped = aTicks, bBefore = bTicks;
    Frame(scene);
    EXPECT_EQ(aTicks, aStopped);
    EXPECT_EQ(bTicks, bBefore + 4);
    EXPECT_EQ(scene.Routines().Count(), bHandles.size());

    b.Object().SetActive(false);
    for (RoutineHandle h : bHandles) EXPECT_FALSE(b.RoutineRunning(h));
    Frame(scene);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

}  // namespace
