/*
 * Checks which state a land begins in, what it saves, when its price tag shows and which pets it
 * takes over. Each test sets the layout and any saved state first and then calls Build, since that
 * is where lands begin their state and collect what stands on them. Later changes come from Open,
 * which switches the state at once, and from Frame, which lets the map tick.
 */
#include <gtest/gtest.h>

#include "tests/game/map/LandWorld.h"

using namespace Hatchvale;
using engine::Vec2;
using engine::Vec3;
using map_test::CountingPet;
using map_test::LandPlan;
using map_test::LandWorld;
using map_test::PetPlan;

namespace {

// The parts of a land's pop-up at the scales they were built at: never popped.
void ExpectBuiltScales(const Land& land) {
    const auto& parts = LandWorld::Unlocked(land).Positions();
    ASSERT_EQ(parts.size(), 2u);
    // The look comes first and the tree second. A finished pop-up leaves both at 1, so the tree's
    // built scale of 2 is what reveals a pop-up that should not have run.
    EXPECT_EQ(parts[0]->GetTransform().LocalScale(), LandWorld::LOOK_SCALE);
    EXPECT_EQ(parts[1]->GetTransform().LocalScale(), LandWorld::TREE_SCALE);
}

// Three lands in a column along +Z: 0 at z = 0, 1 at z = 5, 2 at z = 10.
void Column(LandWorld& world) {
    world.mapPosition = Vec3{0, 0, 5};
    world.worldSize = Vec2{5, 15};
    world.plans = {LandPlan{Vec3{0, 0, 0}}, LandPlan{Vec3{0, 0, 5}}, LandPlan{Vec3{0, 0, 10}}};
}

TEST(LandStateTest, ALandSavesItsStateUnderItsGridIndex) {
    LandWorld world;
    world.worldSize = Vec2{15, 15};
    // The grid index counts along z first and then along x. With three rows to a column, column 2
    // and row 1 give 2 * 3 + 1 = 7, which is x = 5, z = 0.
    for (float x : {-5.0f, 0.0f, 5.0f})
        for (float z : {-5.0f, 0.0f, 5.0f}) world.plans.push_back(LandPlan{Vec3{x, 0, z}});
    world.Build();

    // Column 2, row 1 of a 3 x 3 grid.
    Land* land = &world.LandAt(7);
    EXPECT_EQ(land->GetTransform().Position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(world.Store().GetString("Land_7_State"), "_Land_Locked_State");
}

TEST(LandStateTest, AFreshLandBeginsLockedWithItsTagHiddenUntilANeighbourOpens) {
    LandWorld world;
    Column(world);
    world.Build();
    world.Frame();
    Land& land = world.LandAt(1);

    EXPECT_FALSE(land.Available());
    EXPECT_TRUE(LandWorld::LockedLookShown(land));
    EXPECT_FALSE(LandWorld::UnlockedLookShown(land));
    ASSERT_NE(LandWorld::Tag(land), nullptr);
    EXPECT_FALSE(LandWorld::TagShowing(land));
    EXPECT_EQ(LandWorld::Acquirable(land)->Owed(), 100);
    EXPECT_EQ(world.Lands().Balance(), 0);

    // Land 0 touches land 1 in the column, so opening it makes land 1 reachable; the tag is
    // checked after a frame has run.
    world.Open(0);
    world.Frame();
    EXPECT_TRUE(LandWorld::TagShowing(land));
}

TEST(LandStateTest, ALandSavedUnlockedBeginsOpenWithoutPopUpAndCountsItself) {
    LandWorld world;
    Column(world);
    // The saved name has to be in the store before Build, because the land picks its first state
    // there.
    world.Store().SetString("Land_1_State", "_Land_Unlocked_State");
    world.Build();
    world.Frame();
    Land& land = world.LandAt(1);

    EXPECT_TRUE(land.Available());
    EXPECT_TRUE(LandWorld::UnlockedLookShown(land));
    EXPECT_FALSE(LandWorld::LockedLookShown(land));
    EXPECT_FALSE(LandWorld::Unlocked(land).Animating());
    ExpectBuiltScales(land);
    EXPECT_EQ(world.Lands().Balance(), 1);
    EXPECT_EQ(world.sound.Plays(), 0);
    EXPECT_EQ(LandWorld::Tag(land), nullptr);
}

TEST(LandStateTest, AnInstantlyUnlockedLandIgnoresASavedLockAndDoesNotCount) {
    LandWorld world;
    Column(world);
    world.plans[0].instantly = true;
    // The saved lock contradicts the instant unlock on purpose: the land must open anyway and
    // overwrite the saved name.
    world.Store().SetString("Land_0_State", "_Land_Locked_State");
    world.Build();
    world.Frame();
    Land& land = world.LandAt(0);

    EXPECT_TRUE(land.Available());
    EXPECT_TRUE(LandWorld::UnlockedLookShown(land));
    EXPECT_FALSE(LandWorld::LockedLookShown(land));
    EXPECT_FALSE(LandWorld::Unlocked(land).Animating());
    EXPECT_EQ(LandWorld::Tag(land), nullptr);
    EXPECT_EQ(world.Store().GetString("Land_0_State"), "_Land_Unlocked_State");
    EXPECT_EQ(world.Lands().Balance(), 0);
    // Its neighbour can now be reached.
    EXPECT_TRUE(LandWorld::TagShowing(world.LandAt(1)));
}

TEST(LandStateTest, AnUnknownSavedNameBeginsTheDefaultState) {
    LandWorld world;
    Column(world);
    world.Store().SetString("Land_2_State", "_Land_Haunted_State");
    world.Build();
    EXPECT_FALSE(world.LandAt(2).Available());
    EXPECT_EQ(world.Store().GetString("Land_2_State"), "_Land_Locked_State");
}

TEST(LandPlaceableTest, ALandCollectsWhatStandsWithinReachMeasuredFlat) {
    struct Case {
        Vec3 position;
        bool collected;
    };
    // Reach is a circle of radius 2.5 around the land's centre. The first pet is about 3.39 away
    // in space but 2.4 on the ground, so it counts. The last lies inside the 5 x 5 square yet
    // outside the circle.
    const Case cases[] = {
        {Vec3{2.4f, 2.4f, 0}, true},  // high up, but within reach on the ground
        {Vec3{0, 0, -2.4f}, true},
        {Vec3{2.6f, 0, 0}, false},     // its volume reaches into the land, its centre does not
        {Vec3{1.9f, 0, 1.9f}, false},  // 2.69 away along the diagonal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y << ", " << c.position.z);
        LandWorld world;
        world.worldSize = Vec2{5, 5};
        world.plans = {LandPlan{Vec3{0, 0, 0}}};
        world.pets = {PetPlan{c.position, 0.5f}};
        world.Build();
        Land& land = world.LandAt(0);
        CountingPet* pet = &world.Find<CountingPet>();
        ASSERT_NE(pet, nullptr);

        const auto& initializables =
            map_test::Must(land.Object().GetComponentInChildren<LandUnlockedState>(true), "unlocked state")
                .Initializables();
        EXPECT_EQ(initializables.size(), c.collected ? 1u : 0u);
        EXPECT_EQ(pet->land, c.collected ? static_cast<ILand*>(&land) : nullptr);
        // A collected pet moves under the land's holder, while one out of reach stays a child of
        // the map. Its world position must survive the change of parent.
        EXPECT_EQ(pet->GetTransform().Parent()->Object().Name(), c.collected ? "Holder" : "Map");
        EXPECT_EQ(pet->GetTransform().Position(), c.position);
    }
}

TEST(LandPlaceableTest, PetsOfALockedLandWaitForTheUnlock) {
    LandWorld world;
    world.worldSize = Vec2{5, 5};
    world.plans = {LandPlan{Vec3{0, 0, 0}}};
    world.pets = {PetPlan{Vec3{1, 0, 1}}};
    world.Build();
    world.Frame(3);
    CountingPet* pet = &world.Find<CountingPet>();
    ASSERT_NE(pet->land, nullptr);
    EXPECT_EQ(pet->begun, 0);
    EXPECT_EQ(pet->ticks, 0);

    // The pet begins within the unlock itself, before another frame runs; after that it gets one
    // tick per frame through the map.
    world.Open(0);
    EXPECT_EQ(pet->begun, 1);
    world.Frame(3);
    EXPECT_EQ(pet->ticks, 3);
}

}  // namespace
