#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "tests/game/harvest/HarvestWorld.h"
#include "tests/kit/LogCapture.h"
#include "game/player/Movement.h"

using namespace Hatchvale;
using namespace harvest_test;

namespace {

std::vector<int> Listed(const IntExtensions::Parts& parts) { return {parts.begin(), parts.end()}; }

// A player stand-in whose hit volume is told about contacts directly, one per call.
struct HarvestTest : ::testing::Test {
    HarvestWorld world;
    HarvestSettings settings;
    Harvester* harvester = nullptr;
    HarvestHit* hit = nullptr;

    HarvestTest() {
        settings.Balance = 10;
        settings.Health = 4;
        settings.Duration = 2;
        engine::Scene& scene = world.engine.GetScene();
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& player = scene.CreateObject("Player");
        player.GetTransform().Position(Vec3{0, 0, -30});
        harvester = &player.AddComponent<Harvester>();
        player.AddComponent<Movement>();  // as in play: regrowth keeps off the player's spot
        hit = &scene.CreateObject("Hit", &player).AddComponent<HarvestHit>();
        harvester->SetHit(hit);
    }

    void Contact(const Tree& tree) { hit->OnTriggerEnter(*tree.collider); }
    float Height(const Tree& tree) const { return tree.root->GetTransform().Position().y; }
};

TEST_F(HarvestTest, APayoutIsSplitIntoOneGroupPerHit) {
    struct Case {
        int balance;
        int health;
        float multiplier;
        std::vector<int> groups;
    };
    const Case cases[] = {
        {10, 4, 1, {3, 3, 2, 2}}, {10, 4, 1.25f, {4, 3, 3, 3}},
        {3, 4, 1, {1, 1, 1, 0}},  {10, 4, 0.5f, {3, 3, 2, 2}},  // below 1 pays as 1
        {7, 1, 2, {14}},          {0, 3, 5, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " x" << c.multiplier << " in " << c.health);
        world.Wood().Multiplier(1);
        HarvestSettings s;
        s.Balance = c.balance;
        s.Health = c.health;
        world.Wood().Multiplier(c.multiplier);
        Tree tree = world.Plant(s, Vec3{0, 0, 0});
        EXPECT_EQ(Listed(tree.harvestable->Groups()), c.groups);
        world.Remove(tree);  // its settings end with this iteration
    }
}

TEST_F(HarvestTest, SizeFollowsThePayoutWithinTheAuthoredRanges) {
    struct Case {
        int balance;
        Vec2 gain;
        float scale;
    };
    const Case cases[] = {
        {10, {10, 30}, 1.0f},  // at the low end
        {5, {10, 30}, 1.0f},   // below it
        {20, {10, 30}, 1.5f},  // half way
        {40, {10, 30}, 2.0f},  // above the high end
        {20, {10, 10}, 1.0f},  // an empty range keeps the smallest size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        HarvestSettings s;
        s.Balance = c.balance;
        Tree tree = world.Plant(s, Vec3{0, 0, 0}, c.gain, Vec2{1, 2});
        EXPECT_FLOAT_EQ(tree.root->GetTransform().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(tree.root->GetTransform().LocalScale().y, c.scale);
        // Five units of height at scale 1, shared among Health + 1 steps.
        EXPECT_FLOAT_EQ(tree.animation->Spacing(), 5 * c.scale / 5);
        world.Remove(tree);
    }
}

TEST_F(HarvestTest, AFullHarvestPaysEverythingSinksAndRegrowsAfterTheDuration) {
    Tree tree = world.Plant(settings, Vec3{0, 0, 0});
    EXPECT_TRUE(tree.harvestable->Available());
    EXPECT_EQ(tree.visual->GetTransform().LocalScale(), Vec3::One());  // grown at once, no pop

    const int paid[] = {3, 6, 8, 10};
    for (int i = 0; i < 4; ++i) {
        Contact(tree);
        world.Frame(10);
        EXPECT_EQ(world.Wood().Balance(), paid[i]);
        EXPECT_NEAR(Height(tree), -(static_cast<float>(i) + 1.0f), 1e-4f);  // one unit a hit at scale 1
    }
    EXPECT_FALSE(tree.harvestable->Available());
    EXPECT_EQ(tree.harvestable->Index(), 0);
    EXPECT_EQ(tree.particles->type, world.wood);
    ASSERT_EQ(tree.particles->origins.size(), 4u);
    EXPECT_EQ(tree.particles->origins[0], harvester->GetTransform().Position());

    Contact(tree);  // emptied: ignored
    EXPECT_EQ(world.Wood().Balance(), 10);

    world.Seconds(1.5f);
    EXPECT_FALSE(tree.harvestable->Available());
    EXPECT_NEAR(Height(tree), -4, 1e-4f);  // stays sunk while it regrows
    world.Seconds(0.4f);                   // two seconds and a little since the last hit
    EXPECT_TRUE(tree.harvestable->Available());
    EXPECT_EQ(Height(tree), 0);
    EXPECT_LT(tree.visual->GetTransform().LocalScale().x, 1);  // popping back
    world.Seconds(0.3f);
    EXPECT_EQ(tree.visual->GetTransform().LocalScale(), Vec3::One());

    Contact(tree);
    EXPECT_EQ(world.Wood().Balance(), 13);
}

TEST_F(HarvestTest, AnUnfinishedHarvestTimesOutStartsOverAndRegrows) {
    Tree tree = world.Plant(settings, Vec3{0, 0, 0});
    Contact(tree);
    world.Seconds(1);
    Contact(tree);  // restarts the wait
    world.Seconds(1.5f);
    EXPECT_EQ(tree.harvestable->Index(), 2);
    world.Seconds(0.6f);  // two seconds since the last hit
    EXPECT_EQ(tree.harvestable->Index(), 0);
    EXPECT_TRUE(tree.harvestable->Available());

    // Still available while it regrows: a hit pays group 0 again and sinks it further.
    Contact(tree);
    EXPECT_EQ(world.Wood().Balance(), 9);
    world.Seconds(0.2f);
    EXPECT_NEAR(Height(tree), -3, 1e-4f);
    // It regrows two seconds after the timeout whatever happened meanwhile.
    world.Seconds(1.6f);
    EXPECT_NEAR(Height(tree), -3, 1e-4f);
    world.Seconds(0.2f);
    EXPECT_NEAR(Height(tree), 0, 1e-4f);
    EXPECT_TRUE(tree.harvestable->Available());
}

TEST_F(HarvestTest, AMultiplierChangeMidHarvestResplitsTheRest) {
    Tree tree = world.Plant(settings, Vec3{0, 0, 0}, Vec2{10, 30}, Vec2{1, 3});
    Contact(tree);
    Contact(tree);
    EXPECT_EQ(world.Wood().Balance(), 6);
    world.Wood().Multiplier(2);
    EXPECT_EQ(Listed(tree.harvestable->Groups()), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_FLOAT_EQ(tree.root->GetTransform().LocalScale().x, 2);
    Contact(tree);
    EXPECT_EQ(world.Wood().Balance(), 11);
}

TEST_F(HarvestTest, SettingsWithoutHealthPayInOneHitAndSayWhy) {
    settings.Health = 0;
    Testing::LogCapture log;
    Tree tree = world.Plant(settings, Vec3{0, 0, 0});
    EXPECT_EQ(log.warnings,
              std::vector<std::string>{"Harvestable :: harvest settings \"\" need a Health of at least 1. Must Fix."});
    EXPECT_EQ(Listed(tree.harvestable->Groups()), (std::vector<int>{10}));
    Contact(tree);
    EXPECT_EQ(world.Wood().Balance(), 10);
    EXPECT_FALSE(tree.harvestable->Available());
}

TEST_F(HarvestTest, ADestroyedHarvestableStopsListeningToTheMultiplier) {
    Tree tree = world.Plant(settings, Vec3{0, 0, 0});
    world.Remove(tree);
    world.Wood().Multiplier(3);  // would reach freed memory if still subscribed
    EXPECT_EQ(world.Wood().OnMultiplierUpdated().Count(), 0u);
}

}  // namespace
