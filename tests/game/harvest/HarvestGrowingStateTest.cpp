#include <gtest/gtest.h>

#include <typeindex>

#include "game/animation/IProgression.h"
#include "game/core/IState.h"
#include "game/core/StateMachine.h"
#include "game/harvest/HarvestGrowingState.h"

namespace {

using namespace Hatchvale;

// Completes at the tick it is told to.
struct StepProgression : IProgression {
    int ticks = 0, due = 3;
    engine::Signal<> completed;
    float Percentage() const override { return static_cast<float>(ticks) / static_cast<float>(due); }
    engine::Signal<>& OnCompleted() override { return completed; }
    void Restart() override { ticks = 0; }
    void Tick() override {
        if (++ticks == due) completed.Raise();
    }
};

struct Grown : IState {
    int begun = 0;
    void Set(IStateMachine&) override {}
    void Begin(bool) override { ++begun; }
    void Tick() override {}
    void End() override {}
};

// A harvestable that has grown out while the player stands on its spot waits, and grows back the
// first tick after the spot is clear; with the spot free it grows back at once.
TEST(HarvestGrowingState, WaitsForThePlayerToLeaveItsSpot) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "the spot taken" : "the spot free");
        StepProgression progression;
        Grown grown;
        HarvestGrowingState growing(std::type_index(typeid(Grown)), progression);
        bool standing = taken;
        growing.SetBlocked([&] { return standing; });
        StateMachine states({&growing, &grown}, growing);
        states.Begin();
        for (int i = 0; i < 3; ++i) states.Tick();
        EXPECT_EQ(grown.begun, taken ? 0 : 1);
        EXPECT_EQ(growing.Waiting(), taken);
        for (int i = 0; i < 5; ++i) states.Tick();
        EXPECT_EQ(grown.begun, taken ? 0 : 1) << "nothing grows over the player";
        standing = false;
        states.Tick();
        EXPECT_EQ(grown.begun, 1);
        EXPECT_EQ(states.Current(), &grown);
    }
}

}  // namespace
