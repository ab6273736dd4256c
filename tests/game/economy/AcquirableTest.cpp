/*
 * Checks how a price is worked off: unit by unit from a resource balance while the harvester
 * stands close, or by reaching a number of lands or raised dragons. SetUp fills an asset library
 * and builds the engine, the economy services and a detector; Make then creates a paid purchase
 * against them. Frame runs one engine step and ticks the purchase by hand, so a test can count the
 * frames between payments through the update signal. A paid purchase also writes what is owed to
 * the engine's preferences, which a test can fill beforehand or read afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/Dragons.h"
#include "game/economy/Acquirable.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/DragonsAcquirable.h"
#include "game/economy/IAcquirableVisuals.h"
#include "game/economy/IResource.h"
#include "game/economy/OwnedAcquirable.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/Resources.h"
#include "game/harvest/Harvester.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"
#include "game/persistence/SaveManager.h"
#include "game/player/HarvesterDetector.h"
#include "game/ui/UI_Buy.h"
#include "tests/game/economy/EconomyScene.h"
#include "tests/kit/FakeLand.h"

using namespace Hatchvale;
using engine::Vec3;

namespace {

// Counts the flights asked for and remembers the last target, so that a test can tell where they
// went. Payments have to go through PlayFromResource; a call to Play marks the test as failed
// without stopping it.
struct CountingParticles : IResourceParticlePlayer {
    int played = 0;
    engine::Transform* lastTarget = nullptr;
    void Initialize(const ResourceType*) override {}
    void Play(engine::Vec3, WithSound) override { ADD_FAILURE() << "a payment flies out of the display"; }
    void PlayFromResource(engine::Transform& to, WithSound) override {
        ++played;
        lastTarget = &to;
    }
};

// Offers the icon of the fixture's tag as the place particles fly to. Icon is null until SetUp has
// assigned buy.
struct FixedVisuals : IAcquirableVisuals {
    UI_Buy* buy = nullptr;
    void Initialize(const ResourceType*) override {}
    void Set(const std::shared_ptr<IAcquirable>&) override {}
    engine::Transform* Icon() const override { return buy ? buy->Icon() : nullptr; }
    void Tick() override {}
};

// Turns a lookup that may fail into a reference. An ASSERT macro cannot be used here, since it
// returns without a value, so a null throws and GoogleTest reports the exception as a failure of
// the running test.
template <class T>
T& Must(T* found) {
    if (!found) throw std::runtime_error("missing");
    return *found;
}

// The economy services, a purchase detector at the origin and a harvester that the tests walk in
// and out of it by hand (no physics runs here). Frames are 1/64 s long, so that the time a
// purchase has waited is exact.
struct AcquirableTest : ::testing::Test {
    // Three frames last 0.046875 s and four 0.0625 s, so a wait of 0.05 s ends on the fourth.
    static constexpr float FRAME = 1.0f / 64.0f;

    // Declared before the engine and so destroyed after it, since services in the scene are given
    // pointers to its assets.
    engine::AssetLibrary assets;
    const ResourceType* wood = nullptr;
    const ResourceType* lands = nullptr;
    const DragonType* ember = nullptr;
    BalanceProvider starting;
    std::unique_ptr<engine::Engine> engine;
    Resources* resources = nullptr;
    HarvesterDetector* detector = nullptr;
    engine::SceneObject* harvester = nullptr;
    std::unique_ptr<economy_test::WalkedHarvester> walker;
    // Purchases get pointers to these two members, so a purchase must not outlive the fixture.
    CountingParticles particles;
    FixedVisuals visuals;

    void SetUp() override {
        engine::AssetLibrary::SetMain(&assets);
        assets.RegisterKind<ResourceType>("Resources");
        assets.RegisterKind<DragonType>("Dragons");
        wood = assets.Add("Resources", "Wood", std::make_unique<ResourceType>());
        lands = assets.Add("Resources", "Lands", std::make_unique<ResourceType>());
        ember = assets.Add("Dragons", "Ember", std::make_unique<DragonType>());
        // The registry of dragons reads its kinds' evolution lines: one, as a level has.
        assets.RegisterKind<DragonEvolutionSettings>("Evolutions");
        // The line has to be complete before std::move hands it to the library, as this pointer is
        // null afterwards.
        auto line = std::make_unique<DragonEvolutionSettings>();
        line->Baby = ember;
        line->Adult = assets.Add("Dragons", "Blaze", std::make_unique<DragonType>());
        assets.Add("Evolutions", "EmberToBlaze", std::move(line));
        // Ten paid units of wood leave 990. Lands get no entry and start at zero.
        starting.Groups({{wood, 1000}});
        engine = std::make_unique<engine::Engine>();

        engine::Scene& scene = engine->GetScene();
        // The scope lasts to the end of SetUp, so the services, the harvester and the tag all
        // belong to one build.
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& services = scene.CreateObject("Services");
        resources = &economy_test::AddEconomy(services, starting, lands);
        services.AddComponent<Dragons>();
        walker = std::make_unique<economy_test::WalkedHarvester>(scene);
        detector = walker->detector;
        harvester = walker->harvester;
        engine::SceneObject& tag = scene.CreateObject("Tag");
        visuals.buy = &tag.AddComponent<UI_Buy>();
        visuals.buy->SetIcon(&scene.CreateObject("Icon", &tag).GetTransform());
    }
    // The engine goes first, so that the services end while the library is still the main one. The
    // library is then withdrawn before the member it points to is destroyed.
    void TearDown() override {
        engine.reset();
        engine::AssetLibrary::SetMain(nullptr);
    }

    IResource& Wood() const { return Must(resources->Get(wood)); }
    IResource& Lands() const { return Must(resources->Get(lands)); }
    void Enter() { walker->Enter(); }
    void Leave() { walker->Leave(); }
    // The engine advances the clock first, so Tick sees the time and number of the new frame. The
    // purchase is made outside the scene, which is why it is ticked by hand.
    void Frame(Acquirable& acquirable) {
        engine->Frame(FRAME);
        acquirable.Tick();
    }
    // Creates a purchase paid in wood. It starts from the amount saved under the path if there is
    // one, so a test that prepares such an amount must store it before calling this.
    std::unique_ptr<Acquirable> Make(int required, const std::string& path = "Land_3") {
        return std::make_unique<Acquirable>(AcquireType::Resource, wood, detector, required, &particles, &visuals,
                                            path);
    }
};

// The expected gaps add up to 36 frames, well inside the 60 that are run; the spare frames show
// that nothing more is paid once the price is met.
TEST_F(AcquirableTest, ATenUnitPriceIsPaidUnitByUnitEverFaster) {
    auto acquirable = Make(10);
    std::vector<long long> frames;
    std::vector<int> particlesAt;
    int acquired = 0;
    // The handler notes particles.played as it stands when the update is raised, so the expected
    // list also fixes an order: the particle starts before the signal. The check on acquired fixes
    // the other end, with completion signalled after the last update.
    acquirable->OnUpdated().Subscribe([&](IAcquirable& a) {
        frames.push_back(engine::Time::FrameCount());
        particlesAt.push_back(particles.played);
        EXPECT_EQ(acquired, 0);
        EXPECT_EQ(a.Owed(), 10 - static_cast<int>(frames.size()));
    });
    acquirable->OnAcquired().Subscribe([&] { ++acquired; });

    Enter();
    const long long start = engine::Time::FrameCount();
    for (int i = 0; i < 60; ++i) Frame(*acquirable);

    ASSERT_EQ(frames.size(), 10u);
    // 0.05 s is four frames of 1/64 s; from the seventh unit on the pace is under three.
    std::vector<long long> gaps;
    // The start was read after Enter and before the first frame, so the first gap measures the
    // wait from the approach itself.
    long long previous = start;
    for (long long frame : frames) {
        gaps.push_back(frame - previous);
        previous = frame;
    }
    EXPECT_EQ(gaps, (std::vector<long long>{4, 4, 4, 4, 4, 4, 3, 3, 3, 3}));
    // A particle to the tag's icon after the units that leave 8, 4 and 0.
    EXPECT_EQ(particlesAt, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(particles.lastTarget, visuals.buy->Icon());
    EXPECT_EQ(acquired, 1);
    EXPECT_EQ(Wood().Balance(), 990);
    // The default of -1 tells a stored zero from a key that was not written.
    EXPECT_EQ(engine->Preferences().GetInt("Land_3_Resource_Acquire_Current", -1), 0);
}

TEST_F(AcquirableTest, LeavingResetsThePaceButKeepsWhatIsLeftToPay) {
    auto acquirable = Make(100);
    std::vector<long long> frames;
    acquirable->OnUpdated().Subscribe([&](IAcquirable& a) {
        frames.push_back(engine::Time::FrameCount());
        // Leaving from inside the handler stops the purchase at exactly 70, with the detector
        // changing while the update is still being raised.
        if (a.Owed() == 70) Leave();
    });
    Enter();
    // The bound keeps a purchase that has stopped paying from hanging the test. At four frames a
    // unit, thirty units need at most 120 of the 200.
    for (int i = 0; i < 200 && acquirable->Owed() > 70; ++i) Frame(*acquirable);
    ASSERT_EQ(acquirable->Owed(), 70);
    for (int i = 0; i < 20; ++i) Frame(*acquirable);
    EXPECT_EQ(acquirable->Owed(), 70);

    // At 30 units in, a unit took three frames; walking back in, it takes four again.
    const long long before = frames.back() - frames[frames.size() - 2];
    EXPECT_EQ(before, 3);
    Enter();
    const long long back = engine::Time::FrameCount();
    // Had the faster pace survived the absence, the unit would be paid on the third frame and the
    // gap would be 3.
    for (int i = 0; i < 4; ++i) Frame(*acquirable);
    EXPECT_EQ(frames.back() - back, 4);
    EXPECT_EQ(acquirable->Owed(), 69);
}

TEST_F(AcquirableTest, StandingTooFarOrRunningDryFreezesThePurchase) {
    auto acquirable = Make(100);
    Enter();
    // The detector still has the harvester, as Leave is not called; the distance alone holds the
    // payment back. Twenty frames would be enough for five units at the first pace.
    harvester->GetTransform().Position(Vec3{5.3f, 0, 0});
    for (int i = 0; i < 20; ++i) Frame(*acquirable);
    EXPECT_EQ(acquirable->Owed(), 100);

    // At exactly the reach the harvester pays.
    harvester->GetTransform().Position(Vec3{0, 0, Acquirable::CLOSE_ENOUGH});
    for (int i = 0; i < 4; ++i) Frame(*acquirable);
    EXPECT_EQ(acquirable->Owed(), 99);

    // The harvester still stands within reach, so here the empty balance is what stops the
    // payment.
    Wood().Balance(0);
    for (int i = 0; i < 20; ++i) Frame(*acquirable);
    EXPECT_EQ(acquirable->Owed(), 99);
}

TEST_F(AcquirableTest, APausedPurchaseNeitherPaysNorWaitsNorResetsItsPace) {
    auto acquirable = Make(100);
    std::vector<long long> frames;
    acquirable->OnUpdated().Subscribe([&](IAcquirable&) { frames.push_back(engine::Time::FrameCount()); });
    Enter();
    for (int i = 0; i < 200 && acquirable->Owed() > 94; ++i) Frame(*acquirable);
    ASSERT_EQ(acquirable->Owed(), 94);

    // Leaving normally resets the pace, but Leave and Enter both come during the pause and must
    // have no such effect.
    acquirable->Paused(true);
    Leave();
    for (int i = 0; i < 20; ++i) Frame(*acquirable);
    Enter();
    // If these frames counted as waiting, a unit would be paid on the first frame after the pause
    // and the gap below would be 1.
    for (int i = 0; i < 20; ++i) Frame(*acquirable);
    EXPECT_EQ(acquirable->Owed(), 94);

    acquirable->Paused(false);
    const long long resumed = engine::Time::FrameCount();
    for (int i = 0; i < 3; ++i) Frame(*acquirable);
    // Six units in, the pace is 0.0464 s: three frames, not the four of a fresh approach.
    EXPECT_EQ(acquirable->Owed(), 93);
    EXPECT_EQ(frames.back() - resumed, 3);
}

TEST_F(AcquirableTest, WhatIsLeftToPayIsSavedUnderThePathAndLoadedBack) {
    // Stored before Make, since the constructor reads it. Owed takes the 40, while Required keeps
    // the full price of 100.
    engine->Preferences().SetInt("Land_3_Resource_Acquire_Current", 40);
    auto acquirable = Make(100);
    EXPECT_EQ(acquirable->Path(), "Land_3_Resource_Acquire_Current");
    EXPECT_EQ(acquirable->Owed(), 40);
    EXPECT_EQ(acquirable->Required(), 100);

    Enter();
    for (int i = 0; i < 4; ++i) Frame(*acquirable);
    EXPECT_EQ(engine->Preferences().GetInt("Land_3_Resource_Acquire_Current"), 39);
}

TEST_F(AcquirableTest, ThePathNTurnsSavingOff) {
    // The purchase still runs to the end in memory. Both keys that could slip through are checked:
    // one built from the marker itself and one from an empty path.
    auto acquirable = Make(10, Acquirable::NO_SAVE);
    EXPECT_EQ(acquirable->Path(), "");
    Enter();
    for (int i = 0; i < 60; ++i) Frame(*acquirable);
    EXPECT_EQ(acquirable->Owed(), 0);
    EXPECT_FALSE(engine->Preferences().HasKey("n_Resource_Acquire_Current"));
    EXPECT_FALSE(engine->Preferences().HasKey("_Resource_Acquire_Current"));
}

TEST_F(AcquirableTest, AReachedBalanceCompletesOnEveryChangeThatMeetsIt) {
    // The two lands are there before the purchase exists, so it has to count the balance it finds:
    // 3 - 2 leaves 1.
    Lands().Add(2);
    auto owned = std::make_unique<OwnedAcquirable>(AcquireType::Resource, lands, 3);
    int updated = 0;
    int acquired = 0;
    owned->OnUpdated().Subscribe([&](IAcquirable&) { ++updated; });
    owned->OnAcquired().Subscribe([&] { ++acquired; });
    EXPECT_EQ(owned->Owed(), 1);  // two of the three lands
    // Ticking makes no progress for this kind; that comes with changes of the balance.
    owned->Tick();
    EXPECT_EQ(updated + acquired, 0);

    Lands().Add(1);
    EXPECT_EQ(owned->Owed(), 0);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(acquired, 1);
    // The fourth land lies past the goal of three and signals completion again, so a subscriber
    // must be ready for more than one call.
    Lands().Add(1);
    EXPECT_EQ(acquired, 2);
    EXPECT_EQ(Wood().Balance(), 1000);

    // A dropped purchase no longer hears the balance.
    owned.reset();
    Lands().Add(1);
    EXPECT_EQ(acquired, 2);
}

TEST_F(AcquirableTest, ADragonCountCompletesWhenEnoughKindsAreRaised) {
    auto dragons = std::make_unique<DragonsAcquirable>(AcquireType::Dragons, 1);
    int acquired = 0;
    dragons->OnAcquired().Subscribe([&] { ++acquired; });
    EXPECT_EQ(dragons->Owed(), 1);

    // The record comes from the registry of dragons in the scene, and setting its count reaches
    // the purchase without a tick.
    Dragon& record = Must(Must(MonoServices::Get<Dragons>()).Get(ember));
    record.Count(1);
    EXPECT_EQ(dragons->Owed(), 0);
    EXPECT_EQ(acquired, 1);

    // The record lives on after the purchase, so the purchase must have stopped listening to it;
    // otherwise the next change would reach a destroyed object.
    dragons.reset();
    record.Count(2);
    EXPECT_EQ(acquired, 1);
}

TEST_F(AcquirableTest, TheFactoryChoosesTheKindOfPurchase) {
    const ResourceFactory& factory = Must(MonoServices::Get<ResourceFactory>());
    kit::FakeLand land{"Land_3"};
    auto paid = factory.Get(AcquireType::Resource, wood, detector, 20, &particles, &visuals, land.Path());
    ASSERT_NE(dynamic_cast<Acquirable*>(paid.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Acquirable&>(*paid).Path(), "Land_3_Resource_Acquire_Current");
    EXPECT_EQ(paid->Owed(), 20);

    // The acquire type is the same as for wood, so it is the resource that turns this into a
    // balance to reach instead of a price to pay.
    auto reached = factory.Get(AcquireType::Resource, lands, detector, 4, &particles, &visuals, land.Path());
    EXPECT_NE(dynamic_cast<OwnedAcquirable*>(reached.get()), nullptr);
    // Wood is passed here too, yet the acquire type decides and the result is a dragon count.
    auto counted = factory.Get(AcquireType::Dragons, wood, detector, 2, &particles, &visuals, land.Path());
    EXPECT_NE(dynamic_cast<DragonsAcquirable*>(counted.get()), nullptr);
    // A type the factory does not handle gives null, which a caller has to check for.
    EXPECT_EQ(factory.Get(static_cast<AcquireType>(7), wood, detector, 2, &particles, &visuals, land.Path()), nullptr);
}

}  // namespace
