/*
 * Steps an Animator by hand through a small state graph and checks which state, clip time and
 * announcements come out. The fixture enters the default state with a tick of zero length; a test
 * then sets parameters and calls Advance, which is where their conditions take effect. State
 * entries and log messages are collected in two lists, so tests can check the order of states and
 * the number of complaints as well as the current state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// A character graph: idle, walking while "speed" is above 0.1, attacking while "attack" is set,
// a one-shot "hit" on a trigger that returns to idle when its clip ends, and "dead" from anywhere.
AnimatorController Character() {
    AnimatorController c;
    // The last parameter starts at 1; the others give no starting value.
    c.parameters = {{"speed", AnimatorParameterType::Float},
                    {"attack", AnimatorParameterType::Bool},
                    {"hit", AnimatorParameterType::Trigger},
                    {"animation", AnimatorParameterType::Int, 1}};
    // Each row holds name, clip, length in seconds, whether it loops, and its transitions. A
    // transition holds its target, its conditions and, for "hit", an exit time in clip lengths.
    // Speed is compared strictly both ways, so at exactly 0.1 neither idle nor walk is left.
    c.states = {
        {"idle",
         "clip_idle",
         1,
         true,
         {{"walk", {{"speed", AnimatorConditionMode::Greater, 0.1f}}},
          {"attack", {{"attack", AnimatorConditionMode::If}}},
          {"hit", {{"hit", AnimatorConditionMode::If}}}}},
        {"walk", "clip_walk", 0.5f, true, {{"idle", {{"speed", AnimatorConditionMode::Less, 0.1f}}}}},
        {"attack", "clip_swing", 0.4f, true, {{"idle", {{"attack", AnimatorConditionMode::IfNot}}}}},
        {"hit", "clip_hit", 0.5f, false, {{"idle", {}, 1.0f}}},
        {"dead", "clip_dead", 1, false, {}},
    };
    // The parameter starts at 1, so this stays quiet until a test sets 7.
    c.anyState = {{"dead", {{"animation", AnimatorConditionMode::Equals, 7}}}};
    c.defaultState = "idle";
    return c;
}

struct AnimatorTest : ::testing::Test {
    Scene scene;
    // Handed to animators by address, so it is a member that lasts through the test body and not a
    // local of SetUp.
    AnimatorController controller = Character();
    Animator* animator = nullptr;
    std::vector<std::string> entered;
    std::vector<std::string> warnings;
    Log::Sink previous;

    void SetUp() override {
        // Takes over the log for the length of a test and keeps everything above Info. The sink
        // captures this fixture, so TearDown has to put the previous one back before the fixture
        // goes away.
        previous = Log::SetSink([this](LogLevel level, std::string_view message, const SceneObject*) {
            if (level != LogLevel::Info) warnings.emplace_back(message);
        });
        SceneObject& model = scene.CreateObject("Model");
        animator = &model.AddComponent<Animator>();
        animator->Controller(&controller);
        // Subscribed before the first tick; later, the entry into "idle" would be missed.
        animator->OnStateEntered.Subscribe([this](const std::string& state) { entered.push_back(state); });
        // Enters the default state without moving the clock.
        animator->Advance(0);
    }
    void TearDown() override { Log::SetSink(previous); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithAuthoredValuesAndAnnouncesIt) {
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(animator->CurrentClip(), "clip_idle");
    EXPECT_EQ(entered, (std::vector<std::string>{"idle"}));
    EXPECT_EQ(animator->GetInteger("animation"), 1);
    EXPECT_FALSE(animator->GetBool("attack"));
}

TEST_F(AnimatorTest, ParametersReadBackByNameAndById) {
    animator->SetFloat("speed", 2.5f);
    animator->SetBool(Animator::StringToHash("attack"), true);
    animator->SetInteger("animation", 9);
    // No tick follows in this test, so no transition can use up the trigger before it is read.
    animator->SetTrigger("hit");
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("speed")), 2.5f);
    EXPECT_TRUE(animator->GetBool("attack"));
    EXPECT_EQ(animator->GetInteger("animation"), 9);
    EXPECT_TRUE(animator->GetTrigger("hit"));
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->GetTrigger("hit"));
    // The second name is put together at run time, so equal ids have to come from the characters
    // and not from a shared literal.
    EXPECT_EQ(Animator::StringToHash("speed"), Animator::StringToHash(std::string("spe") + "ed"));
}

// Each row: what is set while idle, and the state the next tick leads to.
TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(Animator&);
        const char* expected;
    };
    const Case cases[] = {
        {"nothing", [](Animator&) {}, "idle"},
        {"slow", [](Animator& a) { a.SetFloat("speed", 0.1f); }, "idle"},
        {"fast", [](Animator& a) { a.SetFloat("speed", 3); }, "walk"},
        {"attack", [](Animator& a) { a.SetBool("attack", true); }, "attack"},
        {"trigger", [](Animator& a) { a.SetTrigger("hit"); }, "hit"},
        {"any state", [](Animator& a) { a.SetInteger("animation", 7); }, "dead"},
        // Transitions are tried in authored order, the any-state ones first.
        {"walk before attack",
         [](Animator& a) {
             a.SetFloat("speed", 3);
             a.SetBool("attack", true);
         },
         "walk"},
        {"any state first",
         [](Animator& a) {
             // Idle's own attack transition is met as well, yet the any-state one wins.
             a.SetBool("attack", true);
             a.SetInteger("animation", 7);
         },
         "dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new animator for each row, since the state and parameters of one row would otherwise
        // carry into the next.
        Animator& fresh = scene.CreateObject(c.name).AddComponent<Animator>();
        fresh.Controller(&controller);
        // Settles in "idle" first, so the tick after the change is the one that takes the
        // transition.
        fresh.Advance(0);
        c.set(fresh);
        fresh.Advance(0.1f);
        EXPECT_EQ(fresh.CurrentState(), c.expected);
    }
}

TEST_F(AnimatorTest, OneTransitionPerTickAndBackWhenTheConditionEnds) {
    animator->SetFloat("speed", 3);
    animator->Advance(0.1f);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "walk");
    animator->SetFloat("speed", 0);
    // Walk has no way to "attack", so the change takes two ticks: back to idle, then on to attack.
    animator->SetBool("attack", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "walk", "idle", "attack"}));
}

TEST_F(AnimatorTest, ATriggerIsConsumedByItsTransitionAndAOneShotLeavesAtItsExitTime) {
    animator->SetTrigger("hit");
    animator->Advance(0.1f);
    ASSERT_EQ(animator->CurrentState(), "hit");
    EXPECT_FALSE(animator->GetTrigger("hit"));
    // The tick that entered "hit" adds no clip time: 0.2 s of a 0.5 s clip gives 0.4, not 0.6.
    animator->Advance(0.2f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.4f);
    EXPECT_EQ(animator->CurrentState(), "hit");
    animator->Advance(0.4f);  // past the end: a one-shot clip holds at 1 and leaves
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "idle");  // the trigger did not fire twice
}

TEST_F(AnimatorTest, LoopingTimeCountsPassesAndEnteringRestartsIt) {
    animator->SetFloat("speed", 3);
    animator->Advance(0.1f);
    // Walk lasts 0.5 s, so 1.25 s is two and a half passes. The count is not wrapped back to 0.5.
    animator->Advance(1.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.5f);
    // Play switches at once, without a tick and without regard to the speed that is still 3.
    animator->Play("idle");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    EXPECT_EQ(entered.back(), "idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionIntoTheCurrentStateDoesNotRestartIt) {
    animator->SetInteger("animation", 7);
    animator->Advance(0.1f);
    // The parameter is still 7, so the condition holds on each tick. If it re-entered "dead", the
    // time would fall back to 0 and the list would grow.
    animator->Advance(0.5f);
    animator->Advance(0.5f);
    EXPECT_EQ(animator->CurrentState(), "dead");
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "dead"}));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
}

TEST_F(AnimatorTest, MistakesAreLoggedOnceAndChangeNothing) {
    animator->SetFloat("attack", 1);
    animator->SetFloat("attack", 1);
    animator->SetBool("missing", true);
    EXPECT_FALSE(animator->GetBool("attack"));
    EXPECT_EQ(animator->GetInteger("missing"), 0);
    animator->Play("nowhere");
    EXPECT_EQ(animator->CurrentState(), "idle");
    // Five faulty calls leave three warnings, one for each name: the repeated write and the later
    // read of "missing" add none.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("\"attack\""), std::string::npos);
    EXPECT_NE(warnings[1].find("\"missing\""), std::string::npos);
    EXPECT_NE(warnings[2].find("\"nowhere\""), std::string::npos);
}

TEST_F(AnimatorTest, BrokenTransitionsAreLeftOutWithAMessage) {
    AnimatorController broken;
    broken.parameters = {{"go", AnimatorParameterType::Bool}};
    // Only the last transition of "a" can be used; the three before it are dropped.
    broken.states = {{"a",
                      "",
                      1,
                      true,
                      {{"b", {}},                                      // fires every tick
                       {"c", {{"go", AnimatorConditionMode::If}}},     // no such state
                       {"b", {{"ghost", AnimatorConditionMode::If}}},  // no such parameter
                       {"b", {{"go", AnimatorConditionMode::If}}}}},
                     {"b", "", 1, true, {}}};
    // No such state either, which makes the fourth warning; the animator starts in the first state
    // listed.
    broken.defaultState = "z";
    Animator& a = scene.CreateObject("Broken").AddComponent<Animator>();
    a.Controller(&broken);
    // Checked before any tick: the graph is examined when it is assigned.
    EXPECT_EQ(warnings.size(), 4u);
    a.Advance(0);
    EXPECT_EQ(a.CurrentState(), "a");
    // With the unconditional transition still in place, this tick would already lead to "b".
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentState(), "a");
    a.SetBool("go", true);
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentState(), "b");
}

}  // namespace
