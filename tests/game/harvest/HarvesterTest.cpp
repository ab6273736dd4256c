/*
 * Checks what makes the player start and stop swinging, and what the swings earn. Trees are
 * planted around a fixed player, frames are run, and the result is read from the harvester, the
 * animator's attack flag and the wood balance. Tests of the probe alone call NoSwing, and the full
 * harvest calls Swing; one of the two comes before any tree is planted.
 */
#include <gtest/gtest.h>

#include "tests/game/harvest/HarvestWorld.h"
#include "game/player/Movement.h"

using namespace Hatchvale;
using namespace harvest_test;

namespace {

// The player stands at the origin facing +Z, probing a sphere of radius 0.5 one unit ahead.
struct HarvesterTest : ::testing::Test {
    HarvestWorld world;
    HarvestSettings settings;
    engine::SceneObject* player = nullptr;
    Harvester* harvester = nullptr;
    engine::Animator* animator = nullptr;
    HarvestSwing* swing = nullptr;
    engine::Collider* volume = nullptr;

    HarvesterTest() {
        settings.Balance = 10;
        settings.Health = 4;
        // Seconds until an emptied tree is available again, counted from its last hit.
        settings.Duration = 2;
        engine::Scene& scene = world.engine.GetScene();
        engine::Scene::BuildScope build(scene);
        player = &scene.CreateObject("Player");
        player->AddComponent<engine::KinematicBody>();
        player->AddComponent<engine::SphereCollider>(0.3f);
        animator = &player->AddComponent<engine::Animator>();
        animator->Controller(&world.character);
        auto& main = player->AddComponent<MainAnimator>();
        main.SetAnimator(animator);
        harvester = &player->AddComponent<Harvester>();
        player->AddComponent<Movement>();  // as in play, though it moves no body here
        harvester->SetAnimator(&main);
        harvester->SetDistance(1);
        harvester->SetRadius(0.5f);

        engine::SceneObject& blow = scene.CreateObject("Blow", player);
        blow.GetTransform().LocalPosition(Vec3{0, 0, 1});
        // Centred one unit ahead with radius 0.6, so it reaches z 1.6 and overlaps a tree planted
        // at z 1.8, whose near face is at 1.3.
        volume = &blow.AddComponent<engine::SphereCollider>(0.6f);
        volume->IsTrigger(true);
        harvester->SetHit(&blow.AddComponent<HarvestHit>());
    }

    // Swinging is opt-in, so that the probe tests only see the probe.
    void Swing() {
        swing = &player->AddComponent<HarvestSwing>();
        swing->SetAnimator(animator);
        swing->SetWindow(0.4f, 0.6f);
        swing->SetVolume(volume);
    }
    // The volume starts enabled and no HarvestSwing is there to close it, so it is switched off by
    // hand; otherwise it could hit the tree while the probe is being tested.
    void NoSwing() { volume->Enabled(false); }
    bool Attacking() const { return animator->GetBool(MainAnimator::ATTACK_NAME); }
};

TEST_F(HarvesterTest, TheProbeSwingsOnlyAtAnAvailableHarvestableInReach) {
    NoSwing();
    struct Case {
        const char* name;
        Vec3 at;
        bool available;
        bool attacking;
    };
    // The probe reaches z 1.5. A tree at 1.8 starts at 1.3 and is touched, while one at 3 starts
    // at 2.5 and is missed.
    const Case cases[] = {
        {"ahead", {0, 0, 1.8f}, true, true},      {"ahead, emptied", {0, 0, 1.8f}, false, false},
        {"out of reach", {0, 0, 3}, true, false}, {"behind", {0, 0, -1.8f}, true, false},
        {"beside", {1.8f, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree = world.Plant(settings, c.at);
        tree.harvestable->Available(c.available);
        world.Frame(3);
        EXPECT_EQ(harvester->Harvesting(), c.attacking);
        EXPECT_EQ(Attacking(), c.attacking);
        world.Remove(tree);
        // The flag must drop before the next case, or a swing left over from this tree could pass
        // for a new one.
        world.Frame(2);
        EXPECT_FALSE(harvester->Harvesting());
    }
}

TEST_F(HarvesterTest, AnUnavailableHarvestableFirstInTheListDoesNotHideAnAvailableOne) {
    NoSwing();
    // At x -0.3 and 0.3 the two boxes both cover x 0, so the probe touches both trees at once.
    Tree first = world.Plant(settings, Vec3{-0.3f, 0, 1.8f});
    Tree second = world.Plant(settings, Vec3{0.3f, 0, 1.8f});
    first.harvestable->Available(false);
    world.Frame(3);
    EXPECT_TRUE(Attacking());

    second.harvestable->Available(false);
    world.Frame(3);
    EXPECT_FALSE(Attacking());
}

TEST_F(HarvesterTest, SwingingEmptiesAHarvestableOneHitASwingThenStops) {
    Swing();
    Tree tree = world.Plant(settings, Vec3{0, 0, 1.8f});
    int hits = 0;
    tree.harvestable->OnHit.Subscribe([&hits] { ++hits; });
    world.Frame(2);
    EXPECT_TRUE(Attacking());
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_EQ(hits, 0);  // the blow lands part way into the swing

    world.Seconds(0.5f);
    EXPECT_EQ(hits, 1);
    // A quarter of 10 is 2.5, and the first hit pays 3. The four hits together must still pay
    // exactly 10, as checked below.
    EXPECT_EQ(world.Wood().Balance(), 3);

    // The swing loops every half second, so two more seconds leave room for the remaining three
    // hits of Health 4.
    world.Seconds(2);
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(world.Wood().Balance(), 10);
    EXPECT_FALSE(tree.harvestable->Available());
    EXPECT_FALSE(Attacking());
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_FALSE(volume->Enabled());

    // Regrown two seconds after the last hit, it draws the next swing.
    world.Seconds(1.5f);
    EXPECT_TRUE(tree.harvestable->Available());
    EXPECT_TRUE(Attacking());
}

}  // namespace
