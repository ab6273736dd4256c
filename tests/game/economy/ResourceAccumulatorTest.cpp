/*
 * Runs a dragon's resource accumulator frame by frame and checks its piles, signals, claims and
 * saved amounts. A test writes a period and some piles into a dragon type, then builds an
 * accumulator over that type and moves time on through Seconds, which runs an engine frame and
 * ticks the accumulator by hand. Claimed amounts end in the shared Resources service, where
 * Balance reads them. Accumulators are locals of the tests, so they are gone before TearDown drops
 * the engine and its services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/AssetLibrary.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "game/dragons/DragonType.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/IResource.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/Resources.h"
#include "game/harvest/Harvester.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/persistence/SaveManager.h"
#include "game/player/HarvesterDetector.h"
#include "tests/game/economy/EconomyScene.h"

using namespace Hatchvale;
using engine::Vec3;

namespace {

// Records plays instead of showing them. A call of PlayFromResource fails the running test, so
// each test that passes this player in also checks that its piles do not take that path.
struct CountingParticles : IResourceParticlePlayer {
    int played = 0;
    const ResourceType* kind = nullptr;
    Vec3 from{};
    void Initialize(const ResourceType* type) override { kind = type; }
    void Play(Vec3 position, WithSound) override {
        ++played;
        from = position;
    }
    void PlayFromResource(engine::Transform&, WithSound) override { ADD_FAILURE() << "a store flies into the world"; }
};

// The economy services, a dragon's detector and a harvester walked in and out of it by hand.
// Frames are a quarter second, so periods of 2 s land on exact frames.
struct ResourceAccumulatorTest : ::testing::Test {
    // A quarter has an exact binary form, so adding frames brings no rounding error: 8 of them are
    // exactly 2 s.
    static constexpr float FRAME = 0.25f;

    // Takes over the resource types, so the raw pointers below hold for as long as the fixture
    // does.
    engine::AssetLibrary assets;
    const ResourceType* wood = nullptr;
    const ResourceType* gold = nullptr;
    const ResourceType* lands = nullptr;
    DragonType kind;
    // Left without groups, so the balances begin at 0 and a test can expect just what was handed
    // over.
    BalanceProvider starting;
    std::unique_ptr<engine::Engine> engine;
    Resources* resources = nullptr;
    HarvesterDetector* detector = nullptr;
    engine::SceneObject* harvester = nullptr;
    std::unique_ptr<economy_test::WalkedHarvester> walker;
    CountingParticles particles;

    // The library is the main one and holds its three kinds before the services are built, because
    // the registry makes its balances from the kinds it finds there.
    void SetUp() override {
        engine::AssetLibrary::SetMain(&assets);
        assets.RegisterKind<ResourceType>("Resources");
        wood = assets.Add("Resources", "Wood", std::make_unique<ResourceType>());
        gold = assets.Add("Resources", "Gold", std::make_unique<ResourceType>());
        lands = assets.Add("Resources", "Lands", std::make_unique<ResourceType>());
        engine = std::make_unique<engine::Engine>();
        engine::Scene& scene = engine->GetScene();
        engine::Scene::BuildScope build(scene);
        resources = &economy_test::AddEconomy(scene.CreateObject("Services"), starting, lands);
        walker = std::make_unique<economy_test::WalkedHarvester>(scene);
        detector = walker->detector;
        harvester = walker->harvester;
        // A place off the origin, so that the claim test can tell the harvester's position from
        // one that was never filled in.
        harvester->GetTransform().Position({3, 0, 1});
    }
    // The engine goes while the library is still the main one. The walker stays until the fixture
    // itself goes, but it only holds pointers into the scene and must not be used after this.
    void TearDown() override {
        engine.reset();
        engine::AssetLibrary::SetMain(nullptr);
    }

    // The rate is the length of a period in seconds, not an amount per second: a rate of 2 with an
    // Amount of 5 gives 5 after 2 s and 10 after 4 s.
    void Settings(float rate, std::vector<AccumulationResourceSettings> piles) {
        Settings(kind, rate, std::move(piles));
    }
    static void Settings(DragonType& type, float rate, std::vector<AccumulationResourceSettings> piles) {
        AccumulationSettings settings;
        settings.Rate(rate);
        settings.ResourceSettings(std::move(piles));
        type.Settings(std::move(settings));
    }
    // Amount is what one period adds and Max is the most the pile holds. With autoCollect the
    // amount goes to the balance without waiting for a harvester.
    AccumulationResourceSettings Pile(const ResourceType* type, int amount, int max, bool autoCollect = false) const {
        AccumulationResourceSettings pile;
        pile.Resource = type;
        pile.Amount = amount;
        pile.Max = max;
        pile.AutoCollect = autoCollect;
        return pile;
    }
    // Throws when the kind has no balance, so that a broken set-up cannot pass for a balance of 0.
    int Balance(const ResourceType* type) const {
        IResource* balance = resources->Get(type);
        if (!balance) throw std::runtime_error("no balance");
        return balance->Balance();
    }
    void Enter() { walker->Enter(); }
    void Leave() { walker->Leave(); }
    // Runs whole frames until the time is reached, so a span that is no multiple of the frame is
    // rounded up. 1.75 s makes 7 frames of 0.25 s. The engine's frame comes first, so that the
    // tick works with the new frame's time.
    void Seconds(ResourceAccumulator& accumulator, float seconds, float frame = FRAME) {
        for (float t = 0; t < seconds; t += frame) {
            engine->Frame(frame);
            accumulator.Tick();
        }
    }
};

TEST_F(ResourceAccumulatorTest, APileGrowsEveryPeriodUpToItsMaxThenStopsSignalling) {
    Settings(2, {Pile(wood, 5, 12)});
    ResourceAccumulator accumulator(kind, detector, &particles);
    CurrentAccumulation& pile = accumulator.Accumulations().at(0);
    int updates = 0;
    pile.OnUpdated.Subscribe([&] { ++updates; });

    struct Step {
        float at;
        int current;
        bool full;
    };
    float elapsed = 0;
    // The first step stops one frame short of a period. After that the pile holds 5, then 10, and
    // at 6 s the sum of 15 is cut to 12. The periods that end at 8 s and 10 s change nothing.
    for (const Step step :
         {Step{1.75f, 0, false}, Step{2, 5, false}, Step{4, 10, false}, Step{6, 12, true}, Step{10, 12, true}}) {
        // The steps give times since the start, so only the difference is run. The accumulator has
        // to carry the unfinished 1.75 s over, or the next frame would not complete the period.
        Seconds(accumulator, step.at - elapsed);
        elapsed = step.at;
        SCOPED_TRACE(step.at);
        EXPECT_EQ(pile.Current(), step.current);
        EXPECT_EQ(accumulator.IsFull(), step.full);
        EXPECT_EQ(accumulator.GetTotalCurrent(), step.current);
    }
    // One signal for each change, 0 to 5, 5 to 10 and 10 to 12, and none from the full pile.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Balance(wood), 0);
    EXPECT_EQ(particles.played, 0);
}

TEST_F(ResourceAccumulatorTest, AHarvesterTakesTheWholePileInOneStepWithOneParticle) {
    Settings(2, {Pile(wood, 5, 12)});
    ResourceAccumulator accumulator(kind, detector, &particles);
    CurrentAccumulation& pile = accumulator.Accumulations().at(0);
    int claims = 0;
    pile.OnClaimed.Subscribe([&] { ++claims; });
    Seconds(accumulator, 6);
    ASSERT_EQ(pile.Current(), 12);

    // Switched off before the harvester enters, so that its presence alone is shown not to be
    // enough.
    accumulator.Collect(false);
    Enter();
    Seconds(accumulator, FRAME);
    EXPECT_EQ(pile.Current(), 12) << "nothing is handed over while collecting is off";

    // The harvester has not left and entered again: being inside when collecting comes back is
    // enough for the claim.
    accumulator.Collect(true);
    Seconds(accumulator, FRAME);
    EXPECT_EQ(Balance(wood), 12);
    EXPECT_EQ(pile.Current(), 0);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(particles.played, 1);
    EXPECT_EQ(particles.kind, wood);
    EXPECT_EQ(particles.from, (Vec3{3, 0, 1}));

    // Staying inside: each period's Amount is handed over as it grows, never less than Amount.
    Seconds(accumulator, 2);
    // Two more seconds bring one period's end, so one Amount of 5 joins the 12 claimed before.
    EXPECT_EQ(Balance(wood), 17);
    EXPECT_EQ(claims, 2);
    Leave();
}

// A claim needs at least one Amount in the pile. Here Max is 3 and Amount is 5, so four periods
// with the harvester inside hand over nothing, though the pile still counts as full.
TEST_F(ResourceAccumulatorTest, APileCappedBelowItsAmountIsNeverClaimed) {
    Settings(1, {Pile(wood, 5, 3)});
    ResourceAccumulator accumulator(kind, detector, &particles);
    Enter();
    Seconds(accumulator, 4);
    EXPECT_EQ(accumulator.Accumulations()[0].Current(), 3);
    EXPECT_TRUE(accumulator.IsFull());
    EXPECT_EQ(Balance(wood), 0);
    EXPECT_EQ(particles.played, 0);
}

TEST_F(ResourceAccumulatorTest, PassiveIncomeGoesStraightToTheBalanceEvenWhileNotAccumulating) {
    Settings(2, {Pile(gold, 3, 10, true), Pile(wood, 5, 12)});
    ResourceAccumulator accumulator(kind, detector, &particles);
    CurrentAccumulation& income = accumulator.Accumulations().at(0);
    int updates = 0, claims = 0;
    income.OnUpdated.Subscribe([&] { ++updates; });
    income.OnClaimed.Subscribe([&] { ++claims; });

    Seconds(accumulator, 2);
    EXPECT_EQ(Balance(gold), 3);
    EXPECT_EQ(income.Current(), 0);

    // Stops the waiting pile only. Passive income is paid for two more periods, which takes gold
    // from 3 to 9.
    accumulator.Accumulate(false);
    Seconds(accumulator, 4);
    EXPECT_EQ(Balance(gold), 9);
    EXPECT_EQ(accumulator.Accumulations()[1].Current(), 5) << "the waiting pile grew only in the first period";
    // Each of the three payouts raises both signals, yet none plays a particle, as no harvester
    // took part.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(claims, 3);
    EXPECT_EQ(particles.played, 0);
}

TEST_F(ResourceAccumulatorTest, AFrameLongerThanThePeriodCountsOnePeriod) {
    Settings(0.125f, {Pile(wood, 1, 100)});
    ResourceAccumulator accumulator(kind, detector, &particles);
    // A single frame of 0.3125 s covers two and a half periods of 0.125 s, and the pile still
    // gains just one Amount.
    Seconds(accumulator, 0.3125f, 0.3125f);
    EXPECT_EQ(accumulator.Accumulations()[0].Current(), 1);
}

TEST_F(ResourceAccumulatorTest, TotalsAndFullnessLeavePassiveIncomeOut) {
    Settings(1, {Pile(gold, 3, 10, true), Pile(wood, 5, 12), Pile(wood, 2, 4)});
    ResourceAccumulator withStore(kind, nullptr, nullptr);
    // The two wood piles are separate and add up, 12 + 4 = 16. The gold pile's 10 is not counted.
    EXPECT_EQ(withStore.GetTotalMax(), 16);
    EXPECT_FALSE(withStore.IsFull());
    Seconds(withStore, 1);
    EXPECT_EQ(withStore.GetTotalCurrent(), 7);
    EXPECT_EQ(Balance(gold), 3) << "passive income needs no detector";

    DragonType passive, barren;
    Settings(passive, 1, {Pile(gold, 3, 10, true)});
    Settings(barren, 1, {});
    ResourceAccumulator passiveOnly(passive, nullptr, nullptr);
    // With no waiting pile there is nothing left to fill, so the store counts as full from the
    // start. The same holds below for a dragon with no piles at all.
    EXPECT_TRUE(passiveOnly.IsFull());
    EXPECT_EQ(passiveOnly.GetTotalMax(), 0);
    EXPECT_TRUE(ResourceAccumulator(barren, nullptr, nullptr).IsFull());
}

}  // namespace

TEST_F(ResourceAccumulatorTest, TimeAwayFillsTheWaitingPilesAtTheirRateUpToTheirMax) {
    // With a period of a minute and an Amount of 1, wood gains one for every whole minute away.
    Settings(60, {Pile(gold, 2, 2, true), Pile(wood, 1, 1000)});
    const struct {
        int before;
        double seconds;
        int after;
    } cases[] = {
        {0, 300, 5},         // five minutes: five periods
        {0, 359.9, 5},       // a period not yet over counts nothing
        {0, 7200, 120},      // the longest absence that counts
        {995, 7200, 1000},   // up to the limit
        {1000, 7200, 1000},  // a full store gains nothing
        {10, 0, 10},        {10, -60, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        ResourceAccumulator accumulator(kind, detector, &particles);
        CurrentAccumulation& pile = accumulator.Accumulations().at(1);
        // As Amount is 1, this many periods put exactly the wanted number in the pile. It runs
        // before the subscription below, so that the filling is not counted as an update.
        pile.AccumulatePeriods(c.before);
        int updates = 0;
        pile.OnUpdated.Subscribe([&] { ++updates; });
        const std::vector<ResourceAccumulator::Gain> gains = accumulator.CatchUp(c.seconds);
        EXPECT_EQ(pile.Current(), c.after);
        // The whole absence is signalled once, even when it covers 120 periods.
        EXPECT_EQ(updates, c.after > c.before ? 1 : 0);
        if (c.after > c.before) {
            ASSERT_EQ(gains.size(), 1u) << "passive income is paid only while the game runs";
            EXPECT_EQ(gains[0].resource, wood);
            // The gain is what went in after the cut: from 995 with two hours away it is 5, not
            // 120.
            EXPECT_EQ(gains[0].amount, c.after - c.before);
        } else {
            EXPECT_TRUE(gains.empty());
        }
        EXPECT_EQ(Balance(gold), 0);
    }
}

TEST_F(ResourceAccumulatorTest, AKeptStoreComesBackAsItWasLeftAndEmptiesWhenClaimed) {
    Settings(2, {Pile(gold, 3, 10, true), Pile(wood, 5, 12)});
    {
        ResourceAccumulator accumulator(kind, detector, &particles);
        accumulator.Persist("Land_3_Store_");
        Seconds(accumulator, 4);
        ASSERT_EQ(accumulator.Accumulations()[1].Current(), 10);
    }
    ResourceAccumulator again(kind, detector, &particles);
    // Persist itself brings the amount back, before any tick. The prefix has to match the one used
    // above, since the saved key is the prefix followed by the kind's name.
    again.Persist("Land_3_Store_");
    EXPECT_EQ(again.Accumulations()[1].Current(), 10);
    EXPECT_EQ(again.Accumulations()[0].Current(), 0) << "passive income is never kept";
    Enter();
    Seconds(again, FRAME);
    EXPECT_EQ(Balance(wood), 10);
    // The claim must have saved the empty pile as well. Otherwise this third accumulator would
    // bring the 10 back and the same wood could be claimed twice.
    ResourceAccumulator third(kind, detector, &particles);
    third.Persist("Land_3_Store_");
    EXPECT_EQ(third.Accumulations()[1].Current(), 0);
    Leave();
    // A saved amount above the limit (the kind's Max lowered since) is cut to it.
    engine::PreferencesStore::Main()->SetInt("Land_4_Store_Wood", 500);
    ResourceAccumulator cut(kind, detector, &particles);
    cut.Persist("Land_4_Store_");
    EXPECT_EQ(cut.Accumulations()[1].Current(), 12);
}
