#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Time.h"
#include "tests/game/map/LandWorld.h"
#include "tests/kit/Frames.h"
#include "tests/kit/TempFolder.h"

using namespace Hatchvale;
using engine::Vec2;
using engine::Vec3;
using map_test::LandPlan;
using map_test::LandWorld;
using map_test::RecordingLabel;

namespace {

// The starting land at z = 0 (open from the start), the land for sale north of it (index 1,
// price 100 wood) and a land beyond that one (index 2), which can be reached only once 1 is open.
struct LandPurchaseTest : ::testing::Test {
    std::unique_ptr<LandWorld> world = std::make_unique<LandWorld>();

    void SetUp() override { Layout(*world); }

    static void Layout(LandWorld& w) {
        w.mapPosition = Vec3{0, 0, 5};
        w.worldSize = Vec2{5, 15};
        w.plans = {LandPlan{Vec3{0, 0, 0}}, LandPlan{Vec3{0, 0, 5}}, LandPlan{Vec3{0, 0, 10}, 50}};
        w.plans[0].starting = true;
        w.plans[0].instantly = true;
    }

    // Frames until `done` holds, at most `limit`; false if it never did.
    bool FrameUntil(const std::function<bool()>& done, int limit = 1200) {
        return kit::FramesUntil(world->engine, done, limit, LandWorld::FRAME);
    }
};

// The store of a game that is quit and started again: a file, so that a second engine reads
// what the first one committed.
struct StoreFile {
    kit::TempFolder folder{"hatchvale-land-purchase"};
    std::unique_ptr<engine::PreferencesStore> Open() const {
        return engine::PreferencesStore::OpenFile(folder / "store.db");
    }
};

TEST_F(LandPurchaseTest, StandingAtTheEdgePaysTheLandAndOpensIt) {
    StoreFile file;
    world.reset();  // one game at a time: the fixture's own quits before this one starts
    world = std::make_unique<LandWorld>(file.Open());
    Layout(*world);
    world->Build();
    world->Frame();
    Land& bought = world->LandAt(1);
    Land& beyond = world->LandAt(2);
    ASSERT_TRUE(LandWorld::TagShowing(bought));
    ASSERT_FALSE(LandWorld::TagShowing(beyond));
    RecordingLabel* label = &LandWorld::TagLabel(bought);

    IAcquirable* acquirable = LandWorld::Acquirable(bought);
    std::vector<int> currents;
    std::vector<long long> frames;
    acquirable->OnUpdated().Subscribe([&](IAcquirable& a) {
        currents.push_back(a.Owed());
        frames.push_back(engine::Time::FrameCount());
        EXPECT_EQ(label->number, a.Owed());  // the tag was told first
    });
    int acquired = 0;
    int updatesAtAcquired = -1;
    acquirable->OnAcquired().Subscribe([&] {
        ++acquired;
        updatesAtAcquired = static_cast<int>(currents.size());
    });

    world->MovePlayer(LandWorld::Doorstep(bought));
    ASSERT_TRUE(FrameUntil([&] { return acquired > 0; }));
    world->Frame(2);

    // 74 single units, then the other 26 in one go, in the frame of the 74th.
    ASSERT_EQ(currents.size(), 75u);
    for (int unit = 0; unit < 74; ++unit) EXPECT_EQ(currents[static_cast<std::size_t>(unit)], 99 - unit);
    EXPECT_EQ(currents[74], 0);
    EXPECT_EQ(frames[73], frames[74]);
    for (std::size_t unit = 1; unit < 74; ++unit) EXPECT_LT(frames[unit - 1], frames[unit]) << unit;
    EXPECT_EQ(acquired, 1);
    EXPECT_EQ(updatesAtAcquired, 75);
    EXPECT_EQ(world->Wood().Balance(), 900);
    // A particle after every single unit that left a multiple of 4: 96, 92 ... 28.
    EXPECT_EQ(LandWorld::Particles(bought).played, 18);

    EXPECT_TRUE(bought.Available());
    EXPECT_FALSE(LandWorld::LockedLookShown(bought));
    EXPECT_TRUE(LandWorld::UnlockedLookShown(bought));
    EXPECT_TRUE(LandWorld::Unlocked(bought).Animating());
    EXPECT_EQ(world->sound.Plays(), 1);
    EXPECT_EQ(world->Lands().Balance(), 1);
    EXPECT_EQ(LandWorld::Tag(bought), nullptr);
    EXPECT_TRUE(LandWorld::TagShowing(beyond));
    EXPECT_EQ(world->Store().GetString("Land_1_State"), "_Land_Unlocked_State");
    EXPECT_EQ(world->Store().GetInt("Land_1_Resource_Acquire_Current", -1), 0);

    // The parts pop up one after the other, each from nothing to its full size.
    const auto& parts = LandWorld::Unlocked(bought).Positions();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_LT(parts[0]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(parts[1]->GetTransform().LocalScale(), LandWorld::TREE_SCALE);
    world->Frame(60);
    for (auto* part : parts) EXPECT_EQ(part->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(LandWorld::Unlocked(bought).Animating());
    EXPECT_EQ(world->sound.Plays(), 1);

    // The game quits and starts again over the same store: the land is open at once and counted
    // again, without pop-up or sound.
    world.reset();
    world = std::make_unique<LandWorld>(file.Open());
    Layout(*world);
    world->Build();
    world->Frame();
    Land& rebuilt = world->LandAt(1);
    EXPECT_TRUE(rebuilt.Available());
    EXPECT_TRUE(LandWorld::UnlockedLookShown(rebuilt));
    EXPECT_FALSE(LandWorld::Unlocked(rebuilt).Animating());
    EXPECT_EQ(LandWorld::Unlocked(rebuilt).Positions().back()->GetTransform().LocalScale(), LandWorld::TREE_SCALE);
    EXPECT_EQ(world->Lands().Balance(), 1);
    EXPECT_EQ(world->sound.Plays(), 0);
    EXPECT_TRUE(LandWorld::TagShowing(world->LandAt(2)));
    EXPECT_EQ(world->Wood().Balance(), 900);
    world.reset();  // the game quits before its store's folder goes
}

TEST_F(LandPurchaseTest, AHalfPaidLandResumesWithTheRestOfItsPrice) {
    world->Build();
    world->Frame();
    IAcquirable* acquirable = LandWorld::Acquirable(world->LandAt(1));
    world->MovePlayer(LandWorld::Doorstep(world->LandAt(1)));
    ASSERT_TRUE(FrameUntil([&] { return acquirable->Owed() <= 70; }));
    world->MovePlayer(Vec3{0, 0, -40});
    world->Frame(10);
    ASSERT_EQ(acquirable->Owed(), 70);
    EXPECT_EQ(world->Store().GetInt("Land_1_Resource_Acquire_Current", -1), 70);

    world->Teardown();
    world->Build();
    world->Frame();
    Land& land = world->LandAt(1);
    EXPECT_FALSE(land.Available());
    EXPECT_EQ(LandWorld::Acquirable(land)->Owed(), 70);
    EXPECT_EQ(LandWorld::Acquirable(land)->Required(), 100);
    RecordingLabel* label = &LandWorld::TagLabel(land);
    EXPECT_EQ(label->number, 70);
    EXPECT_EQ(label->max, 100);

    world->MovePlayer(LandWorld::Doorstep(land));
    ASSERT_TRUE(FrameUntil([&] { return land.Available(); }));
    EXPECT_EQ(world->Wood().Balance(), 900);
}

TEST_F(LandPurchaseTest, AShortBalanceLeavesTheLandWaitingUntilItGrows) {
    world->Build();
    world->Frame();
    world->Wood().Balance(80);
    Land& land = world->LandAt(1);
    IAcquirable* acquirable = LandWorld::Acquirable(land);
    world->MovePlayer(LandWorld::Doorstep(land));
    ASSERT_TRUE(FrameUntil([&] { return world->Wood().Balance() == 0; }));
    world->Frame(10);
    // 74 units, then the 6 left in the balance.
    EXPECT_EQ(acquirable->Owed(), 20);
    EXPECT_FALSE(land.Available());

    world->Wood().Add(50);
    world->Frame(3);
    EXPECT_TRUE(land.Available());
    EXPECT_EQ(world->Wood().Balance(), 30);
}

TEST_F(LandPurchaseTest, ALandPricedInUnlockedLandsOpensWhenEnoughLandsAreOpen) {
    world->plans[2].resource = world->lands;
    world->plans[2].required = 1;
    world->Build();
    world->Frame();
    Land& counted = world->LandAt(2);
    EXPECT_FALSE(counted.Available());
    EXPECT_EQ(LandWorld::Acquirable(counted)->Owed(), 1);

    // Opening land 1 adds it to the count, which opens land 2 and counts that one too.
    world->Open(1);
    EXPECT_TRUE(counted.Available());
    EXPECT_EQ(world->Lands().Balance(), 2);
    EXPECT_EQ(world->Store().GetString("Land_2_State"), "_Land_Unlocked_State");
    EXPECT_EQ(world->Wood().Balance(), 1000);
}

}  // namespace

// The game stopped after the frame that paid a land's last unit was saved: the land must open
// when the game starts again, whatever kind of price it had, rather than wait for a payment or
// a change of count that will never come.
TEST(LandLoadedPaidTest, ALandSavedWithNothingOwedOpensAsSoonAsItBegins) {
    struct Case {
        const char* name;
        bool countedInLands;  // land 2's price is a count of open lands that land 1 already meets
    };
    for (const Case& c : {Case{"a price paid in wood", false}, Case{"a count of lands already met", true}}) {
        SCOPED_TRACE(c.name);
        StoreFile file;
        {
            auto store = file.Open();
            store->SetString("Land_1_State", "_Land_Unlocked_State");
            store->SetString("Land_2_State", "_Land_Locked_State");
            if (!c.countedInLands) store->SetInt("Land_2_Resource_Acquire_Current", 0);
        }
        auto world = std::make_unique<LandWorld>(file.Open());
        LandPurchaseTest::Layout(*world);
        if (c.countedInLands) {
            world->plans[2].resource = world->lands;
            world->plans[2].required = 1;
        }
        world->Build();
        world->Frame();
        Land& land = world->LandAt(2);
        EXPECT_TRUE(land.Available());
        EXPECT_EQ(world->Store().GetString("Land_2_State"), "_Land_Unlocked_State");
        EXPECT_EQ(world->Wood().Balance(), 1000) << "nothing is paid twice";
        EXPECT_EQ(world->sound.Plays(), 1) << "it opens as a purchase does, with its sound";
        EXPECT_FALSE(LandWorld::TagShowing(land));
        world.reset();
        EXPECT_EQ(file.Open()->GetString("Land_2_State"), "_Land_Unlocked_State");
    }
}
