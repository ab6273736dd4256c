/*
 * Drives coroutines owned by a component through hand-made frames and reads their progress from
 * the numbers they log. Time is global, so the tests reset it before building a scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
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
    // Takes a pointer because the handle does not exist until StartRoutine returns; the first wait
    // lets the caller store it before it is read.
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
    Time::Reset();
    Scene scene;
    auto& r = scene.CreateObject("r").AddComponent<Runner>();
    RoutineHandle h = r.StartRoutine(r.Steps());
    EXPECT_EQ(r.log, (std::vector<int>{1}));
    Frame(scene);
    EXPECT_EQ(r.log, (std::vector<int>{1, 2}));
    Time::TimeScale(0.5f);
    for (int i = 0; i < 9; ++i) Frame(scene);  // 0.45 s of scaled time
    EXPECT_EQ(r.log.size(), 2u);
    // The tenth frame brings the sum to about 0.5 s, where float rounding could fall either way;
    // the eleventh, at 0.55 s, is surely past it.
    Frame(scene);
    Frame(scene);
    EXPECT_EQ(r.log, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(r.RoutineRunning(h));
    Time::Reset();
}

TEST(Routines, DroppedOnDeactivationAndStoppableFromInside) {
    Time::Reset();
    Scene scene;
    auto& obj = scene.CreateObject("r");
    auto& r = obj.AddComponent<Runner>();
    RoutineHandle h = r.StartRoutine(r.Steps());
    obj.SetActive(false);
    EXPECT_FALSE(r.RoutineRunning(h));
    // Activating the object again does not revive the routine, so the log stays at 1.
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

}  // namespace
