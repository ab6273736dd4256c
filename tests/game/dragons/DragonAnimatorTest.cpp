/*
 * Checks how gameplay calls become animator parameters and how those parameters move a graph
 * between states. The dragon's calls write an integer code, a speed and a nearby flag; the graph's
 * transitions compare the code, and a further component draws random parameters when a chosen
 * state is entered. The state follows a parameter change when the animator is advanced, so the
 * tests switch first, advance next and then look.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/dragons/Behaviour_random.h"
#include "game/dragons/DragonAnimator.h"
#include "game/player/MainAnimator.h"

using namespace Hatchvale;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

namespace {

// A dragon graph keyed on the "animation" code, with a roar that varies.
struct DragonAnimatorTest : ::testing::Test {
    // The lists hold parameters, states and transitions, then the starting state. A transition
    // names its target and condition but no source, so walk can lead straight to roar. Declared
    // before the scene, the graph is destroyed after the animator that points at it.
    engine::AnimatorController graph{
        {{DragonAnimator::ANIMATION, AnimatorParameterType::Int, 1},
         {DragonAnimator::SPEED_NAME, AnimatorParameterType::Float},
         {DragonAnimator::PLAYER_NEARBY, AnimatorParameterType::Bool, 1},
         {"variation", AnimatorParameterType::Float},
         {"pause", AnimatorParameterType::Float}},
        {{"idle", "idle", 1, true, {}}, {"roar", "roar", 1, true, {}}, {"walk", "walk", 1, true, {}}},
        {{"idle", {{DragonAnimator::ANIMATION, AnimatorConditionMode::Equals, DragonAnimator::IDLE}}},
         {"roar", {{DragonAnimator::ANIMATION, AnimatorConditionMode::Equals, DragonAnimator::ROAR}}},
         {"walk", {{DragonAnimator::ANIMATION, AnimatorConditionMode::Equals, DragonAnimator::WALK}}}},
        "idle"};
    engine::Scene scene;
    engine::SceneObject* model = nullptr;
    engine::Animator* animator = nullptr;
    DragonAnimator* dragon = nullptr;

    DragonAnimatorTest() {
        // The scope lasts until the constructor ends, so the components are wired to each other
        // before they are enabled.
        engine::Scene::BuildScope build(scene);
        model = &scene.CreateObject("Dragon");
        animator = &model->AddComponent<engine::Animator>();
        animator->Controller(&graph);
        dragon = &model->AddComponent<DragonAnimator>();
        dragon->SetAnimator(animator);
    }
};

TEST_F(DragonAnimatorTest, EachSwitchWritesItsCode) {
    struct Case {
        void (*call)(DragonAnimator&);
        int code;
    };
    // Lambdas without captures convert to plain function pointers. Idle comes last because its
    // code, 1, is also the parameter's starting value: coming after 12, it proves that the write
    // happened.
    const Case cases[] = {{[](DragonAnimator& d) { d.Fly(); }, 2},  {[](DragonAnimator& d) { d.Roar(); }, 5},
                          {[](DragonAnimator& d) { d.Jump(); }, 6}, {[](DragonAnimator& d) { d.Rest(); }, 8},
                          {[](DragonAnimator& d) { d.Walk(); }, 9}, {[](DragonAnimator& d) { d.Run(); }, 12},
                          {[](DragonAnimator& d) { d.Idle(); }, 1}};
    for (const Case& c : cases) {
        c.call(*dragon);
        EXPECT_EQ(animator->GetInteger(DragonAnimator::ANIMATION), c.code);
    }
    // The flag starts out true, so reading false shows that the call reached the animator.
    dragon->SetNearby(false);
    EXPECT_FALSE(animator->GetBool(DragonAnimator::PLAYER_NEARBY));
    // Sleep and movement share the one speed parameter: asleep writes 1, awake writes 0, and
    // SetMove writes its argument over either.
    dragon->SetSleep(true);
    EXPECT_EQ(animator->GetFloat(DragonAnimator::SPEED_NAME), 1);
    dragon->SetSleep(false);
    EXPECT_EQ(animator->GetFloat(DragonAnimator::SPEED_NAME), 0);
    dragon->SetMove(0.25f);
    EXPECT_EQ(animator->GetFloat(DragonAnimator::SPEED_NAME), 0.25f);
}

TEST_F(DragonAnimatorTest, TheCodeDrivesTheGraph) {
    // A step of zero length enters the starting state before the code changes, so the walk that
    // follows is a real transition.
    animator->Advance(0);
    dragon->Walk();
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentClip(), "walk");
    dragon->Roar();
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "roar");
}

TEST_F(DragonAnimatorTest, VariedStatesDrawFreshParametersOnEveryEntry) {
    // A fixed seed makes the draws repeatable, so the check that neighbouring draws differ cannot
    // fail by chance on some runs.
    engine::Random random(7);
    auto& vary = model->AddComponent<Behaviour_random>();
    vary.float_name = "variation";
    vary.pause_name = "pause";
    vary.SetAnimator(animator);
    vary.SetStates({"roar"});
    vary.SetRandom(&random);
    // Added after the build, so enabled now.
    animator->Advance(0);
    EXPECT_EQ(animator->GetFloat("pause"), 0);  // idle does not vary

    // It starts outside the range 0 to 1, so the first draw is bound to differ from it.
    float previous = -1;
    for (int i = 0; i < 5; ++i) {
        // Going back to idle at the end of a pass makes the next roar a new entry; staying in roar
        // would give no new draw to compare.
        dragon->Roar();
        animator->Advance(0.1f);
        const float variation = animator->GetFloat("variation");
        const float pause = animator->GetFloat("pause");
        EXPECT_GE(variation, 0);
        EXPECT_LE(variation, 1);
        EXPECT_GE(pause, 0.5f);
        EXPECT_LE(pause, 1);
        EXPECT_NE(variation, previous);
        previous = variation;
        dragon->Idle();
        animator->Advance(0.1f);
        // Entering idle draws nothing, so the value from the last roar must still be there.
        EXPECT_EQ(animator->GetFloat("variation"), variation);
    }
}

TEST(MainAnimatorTest, SpeedAndAttackReachTheGraph) {
    // One state and no transitions are enough, as the test reads the parameters back and does not
    // look at the state.
    engine::AnimatorController graph{{{MainAnimator::SPEED_NAME, AnimatorParameterType::Float},
                                      {MainAnimator::ATTACK_NAME, AnimatorParameterType::Bool}},
                                     {{"idle", "idle", 1, true, {}}},
                                     {},
                                     ""};
    engine::Scene scene;
    engine::SceneObject& player = scene.CreateObject("Player");
    auto& animator = player.AddComponent<engine::Animator>();
    animator.Controller(&graph);
    auto& main = player.AddComponent<MainAnimator>();
    main.SetAnimator(&animator);
    main.SetSpeed(3.5f);
    main.Attack(true);
    // The names are spelled out instead of taken from the constants, which pins the exact text
    // that a graph has to use.
    EXPECT_EQ(animator.GetFloat("Speed"), 3.5f);
    EXPECT_TRUE(animator.GetBool("attack"));
    main.Attack(false);
    EXPECT_FALSE(animator.GetBool("attack"));
}

}  // namespace
