/*
 * Takes a baby and an adult dragon through their states in a scene built by hand, and separately
 * checks that skin flags outlast a wipe of the save. The dragon tests move the player, step frames
 * and then ask for the type of the current state; a full store is what sends a dragon home, and
 * the nest marker follows that store. Warnings are part of the result: they are collected and
 * compared at tear-down with the set the test announced. The skins test builds an engine twice
 * over one file, so the second run sees only what the first one committed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/assets/AssetLibrary.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "game/core/IStateMachine.h"
#include "game/core/MonoServices.h"
#include "game/core/WaitTime.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/AdultReturnToNestState.h"
#include "game/dragons/AdultWaitInNestState.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/DragonEvolutionState.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/FlyAroundTheMapState.h"
#include "game/dragons/GoToHarvesterState.h"
#include "game/dragons/Mover.h"
#include "game/dragons/Nest.h"
#include "game/dragons/ReturnToNestState.h"
#include "game/dragons/RunAroundState.h"
#include "game/dragons/Skin.h"
#include "game/dragons/Skins.h"
#include "game/dragons/WaitBeforeLiftoffState.h"
#include "game/dragons/WaitForHarvesterState.h"
#include "game/dragons/WaitInNestState.h"
#include "game/economy/Gems.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/economy/Wallet.h"
#include "game/harvest/Harvester.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"
#include "game/persistence/SaveManager.h"
#include "game/player/HarvesterDetector.h"
#include "tests/kit/FakeLand.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/TempFolder.h"

using namespace Hatchvale;
using engine::Vec3;

namespace {

using Strings = std::set<std::string>;

// A baby and an adult of a kind whose store of 10 fills in one 1 s period (nothing is claimed:
// there is no balance to pay into), a nest at (3, 0, 0) and a harvester walked by hand. No
// balances, camera or map are in the scene: what looks for one says so, and each test names the
// lines it expects.
struct DragonBehaviourTest : ::testing::Test {
    // A power of two is exact in binary, so 64 frames add up to exactly one second.
    static constexpr float FRAME = 1.0f / 64;
    // Declared before the engine, so that it is already listening when the engine is built.
    Testing::LogCapture log;
    Strings expected;  // the distinct warnings the test provokes
    // Held by pointer so that TearDown can destroy it before the warnings are compared.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    DragonType kind;
    kit::FakeLand land{"Land_4", true};  // no neighbours: the baby roams its own land's centre
    // These pointers refer to objects and components in the engine's scene, so they must not be
    // used once TearDown has reset the engine.
    HarvesterDetector* detector = nullptr;
    Nest* nest = nullptr;
    engine::SceneObject* player = nullptr;
    BabyDragon* baby = nullptr;
    AdultDragon* adult = nullptr;

    // Builds both dragons but starts neither. A test calls Initialize and Begin on the one it is
    // about, and Frames passes over the other for as long as it has no state machine.
    void SetUp() override {
        AccumulationSettings settings;
        settings.Rate(1);
        AccumulationResourceSettings pile;
        pile.Amount = 10;
        pile.Max = 10;
        settings.ResourceSettings({pile});
        kind.Settings(settings);
        engine::Scene& scene = engine->GetScene();
        // Stays open to the end of SetUp, so the setter calls below fall inside it too, not only
        // the creation of the objects.
        engine::Scene::BuildScope build(scene);
        detector = &scene.CreateObject("Area").AddComponent<HarvesterDetector>();
        engine::SceneObject& nestObject = scene.CreateObject("Nest");
        nestObject.GetTransform().Position({3, 0, 0});
        nest = &nestObject.AddComponent<Nest>();
        // The marker is a child of the nest, so without an offset of its own it stands at the
        // nest's world x of 3.
        nest->SetMarker(&scene.CreateObject("Marker", &nestObject).GetTransform());
        player = &scene.CreateObject("Player");
        player->AddComponent<Harvester>();
        // The detector's trigger calls take a collider, and Body() finds this one.
        player->AddComponent<engine::SphereCollider>(0.4f);
        engine::SceneObject& babyObject = scene.CreateObject("Baby");
        baby = &babyObject.AddComponent<BabyDragon>();
        baby->SetType(&kind);
        baby->SetAnimator(&babyObject.AddComponent<DragonAnimator>());
        baby->SetMover(&babyObject.AddComponent<Mover>());
        engine::SceneObject& adultObject = scene.CreateObject("Adult");
        adult = &adultObject.AddComponent<AdultDragon>();
        adult->SetType(&kind);
        adult->SetAnimator(&adultObject.AddComponent<DragonAnimator>());
        adult->SetMover(&adultObject.AddComponent<Mover>());
        adult->SetWait(&adultObject.AddComponent<WaitTime>());
    }
    void TearDown() override {
        // The engine goes first, so warnings from its shutdown count too. Comparing sets ignores
        // order and repeats, but fails on a line that was not announced and on an announced line
        // that did not come.
        engine.reset();
        EXPECT_EQ(Strings(log.warnings.begin(), log.warnings.end()), expected);
    }
    // A missing service is expected to log two lines, one when the search of the scene starts and
    // one when it fails. The text must match the log to the letter, including the missing space
    // before "Must Fix".
    static Strings Missing(std::initializer_list<const char*> services) {
        Strings lines;
        for (const char* service : services) {
            lines.insert(std::string("Couldn't Find Service :: Hatchvale::") + service +
                         ". Searching the scene for a component of that type.");
            lines.insert(std::string("Service Doesn't Exist :: Hatchvale::") + service + ".Must Fix.");
        }
        return lines;
    }
    engine::Collider& Body() const { return *player->GetComponent<engine::Collider>(); }
    // Calls the detector directly, so no physics overlap is needed. Position and detection are
    // independent here: moving the player afterwards does not count as leaving until Leave is
    // called.
    void Enter(Vec3 at) {
        player->GetTransform().Position(at);
        detector->OnTriggerEnter(Body());
    }
    void Leave() { detector->OnTriggerExit(Body()); }
    // Compares the exact type, so a state derived from T does not count. Without a machine or a
    // current state the answer is false.
    template <class T>
    static bool In(IStateMachine* states) {
        if (!states) return false;
        const IState* current = states->Current();
        return current && typeid(*current) == typeid(T);
    }
    // The dragons tick after the engine's frame, so they act on the time of that frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->Frame(FRAME);
            if (baby->States()) baby->Tick();
            if (adult->States()) adult->Tick();
        }
    }
};

TEST_F(DragonBehaviourTest, TheBabyRunsToThePlayerHopsFollowsAndGoesHomeWhenFull) {
    expected = Missing({"Resources", "DefaultCamera"});
    baby->Initialize(detector, nest, nullptr, land);
    baby->Begin();
    // The nest refers to the baby's own store, not to a copy of it.
    EXPECT_EQ(nest->Accumulator(), baby->Accumulator());
    EXPECT_TRUE(In<RunAroundState>(baby->States()));

    Enter({4, 0, 0});
    Frames(1);
    EXPECT_TRUE(In<GoToHarvesterState>(baby->States()));
    // With the frame before, this is 41 / 64 = 0.64 s since the start, still short of the second
    // after which a full store would send the baby home.
    Frames(40);
    ASSERT_TRUE(In<WaitForHarvesterState>(baby->States()));
    EXPECT_NEAR(Vec3::Distance(baby->GetTransform().Position(), {4, 0, 0}), 2, 0.2f) << "two units short of the player";

    player->GetTransform().Position({-2, 0, 0});  // 3.3 or more from the baby: it follows
    Frames(1);
    EXPECT_TRUE(In<GoToHarvesterState>(baby->States()));

    Leave();  // the player walks off with the store; the baby roams until it is full again
    Frames(1);
    EXPECT_TRUE(In<RunAroundState>(baby->States()));
    // Together with the 43 frames before, 107 / 64 = 1.67 s have passed since Begin, which is more
    // than one filling period. The baby may have reached the nest already, so both states are
    // accepted.
    Frames(64);
    ASSERT_TRUE(baby->Accumulator()->IsFull());
    EXPECT_TRUE(In<ReturnToNestState>(baby->States()) || In<WaitInNestState>(baby->States()));
    Frames(200);
    ASSERT_TRUE(In<WaitInNestState>(baby->States()));
    EXPECT_NEAR(Vec3::Distance(baby->GetTransform().Position(), {3, 0, 0}), 0, 0.03f);
    // Another second gives the baby time to finish its turn after it has arrived.
    Frames(64);
    EXPECT_NEAR(baby->GetTransform().Forward().z, 1, 1e-3f) << "resting faces world forward";

    Enter({4.5f, 0, 0});  // closer than 4: it stays in the nest
    Frames(2);
    EXPECT_TRUE(In<WaitInNestState>(baby->States()));
    // The nest is at x = 3, so the distance grows from 1.5 to 5 and passes the limit of 4. No
    // second Enter is needed, as the player is still detected.
    player->GetTransform().Position({8, 0, 0});
    Frames(1);
    EXPECT_TRUE(In<GoToHarvesterState>(baby->States()));

    // Evolving interrupts the walk to the player, and a later Begin takes the baby out of the
    // evolution state and back to roaming.
    baby->Evolve();
    EXPECT_TRUE(In<DragonEvolutionState>(baby->States()));
    baby->Begin();
    EXPECT_TRUE(In<RunAroundState>(baby->States()));
}

TEST_F(DragonBehaviourTest, TheAdultPausesFliesReturnsWhenFullAndWaitsToBeCollected) {
    expected = Missing({"Resources", "IMapInPlay"});
    // Comes on top of the two lines for the failed lookup. Even without a map the adult goes on
    // through its states.
    expected.insert("AdultDragon :: there is no map to fly over. Must Fix.");
    engine::SceneObject& liftoff = engine->GetScene().CreateObject("Liftoff");
    liftoff.GetTransform().Position({-1, 0, 2});
    adult->Initialize(detector, nest, nullptr, &liftoff.GetTransform());
    adult->Begin();
    // The start takes x and z from the liftoff point and the height from the constant.
    EXPECT_EQ(adult->GetTransform().Position(), (Vec3{-1, AdultDragon::VERTICAL_OFFSET, 2}));
    EXPECT_TRUE(In<WaitBeforeLiftoffState>(adult->States()));
    Frames(70);  // one second's pause; the store fills in the same second
    // The pause and the filling end at about the same moment, so the adult may already have been
    // sent home. The two frames that follow settle it.
    EXPECT_TRUE(In<FlyAroundTheMapState>(adult->States()) || In<AdultReturnToNestState>(adult->States()));
    Frames(2);
    ASSERT_TRUE(In<AdultReturnToNestState>(adult->States()));
    Frames(300);
    ASSERT_TRUE(In<AdultWaitInNestState>(adult->States()));
    EXPECT_NEAR(Vec3::Distance(adult->GetTransform().Position(), {3, AdultDragon::VERTICAL_OFFSET, 0}), 0, 0.03f);
    EXPECT_FALSE(adult->Accumulator()->Accumulate()) << "it gathers nothing while it waits";

    // The cast gives the null pointer a type, which says which parameter is meant. Claiming
    // empties the store, and that ends the wait: one frame later the adult is back at its pause
    // and gathers again.
    adult->Accumulator()->Accumulations()[0].Claim(static_cast<const engine::Transform*>(nullptr));
    Frames(1);
    EXPECT_TRUE(In<WaitBeforeLiftoffState>(adult->States()));
    EXPECT_TRUE(adult->Accumulator()->Accumulate());
}

TEST_F(DragonBehaviourTest, TheNestMarkerRisesWithTheStore) {
    // No warnings are announced in this test, so a single one would fail it at tear-down.
    baby->Initialize(detector, nest, nullptr, land);
    baby->Begin();
    Frames(1);
    EXPECT_FLOAT_EQ(nest->Marker()->Position().y, -3.7f);
    // The three heights checked lie on one line, -3.7 * (1 - fill): empty gives -3.7, half full
    // -1.85 and full 0.
    EXPECT_FLOAT_EQ(Nest::MarkerHeight(0.5f), -1.85f);
    Frames(64);
    ASSERT_EQ(baby->Accumulator()->GetTotalCurrent(), 10);
    EXPECT_FLOAT_EQ(nest->Marker()->Position().y, 0);
    EXPECT_FLOAT_EQ(nest->Marker()->Position().x, 3) << "only the height moves";
}

// Two runs over one store file: the flags written by the first survive the end-of-level wipe.
TEST(SkinsTest, FlagsAreGuardedAndWrittenBackAfterTheWipe) {
    kit::TempFolder folder{"hatchvale-skins"};
    const std::filesystem::path& root = folder.Path();
    const std::filesystem::path file = root / "preferences.sqlite";
    std::filesystem::create_directories(root / Skins::FOLDER);
    { std::ofstream(root / Skins::FOLDER / "Ruby.json") << R"({ "Name": "Ruby", "Cost": 100 })"; }
    engine::AssetLibrary assets;
    assets.RegisterKind<Skin>(Skins::FOLDER);
    assets.Load(root);
    // The main library is a plain pointer to a local object, so it is set back to null at the end
    // of the test, before assets goes away.
    engine::AssetLibrary::SetMain(&assets);
    // Plays one session: opens the engine on the shared file, passes the single skin to body and
    // runs a frame. The engine is destroyed when the inner block ends, so the next session has to
    // read from the file.
    auto run = [&](auto&& body) {
        {
            engine::Engine session(engine::PreferencesStore::OpenFile(file));
            SaveManager* saves = nullptr;
            {
                // The extra block closes the scope before the skins service is asked for.
                engine::Scene::BuildScope build(session.GetScene());
                engine::SceneObject& services = session.GetScene().CreateObject("Services");
                saves = &services.AddComponent<SaveManager>();
                services.AddComponent<Skins>();
            }
            Skins* skins = MonoServices::Get<Skins>();
            // A failed ASSERT leaves only this lambda, so the test still reaches the line that
            // resets the main library.
            ASSERT_NE(skins, nullptr);
            ASSERT_EQ(skins->Current().size(), 1u);
            body(*skins->Current()[0], *saves, session.Preferences());
            session.Frame(1 / 60.f);  // commits the store
        }
    };
    run([](Skin& ruby, SaveManager& saves, engine::PreferencesStore& store) {
        EXPECT_FALSE(ruby.Unlocked());
        EXPECT_FALSE(store.HasKey("Unlocked_Skin-Ruby")) << "nothing is written before a change";
        ruby.Unlock();
        EXPECT_FALSE(ruby.Unlocked()) << "too few gems";
        ruby.Equip();
        EXPECT_FALSE(ruby.Equiped()) << "not unlocked";
        // Exactly the cost given in the JSON, so reaching the price is enough.
        Wallet::Get<Gems>().Add(100);
        ruby.Unlock();
        EXPECT_TRUE(ruby.Unlocked());
        EXPECT_EQ(Wallet::Get<Gems>().Amount(), 100) << "unlocking spends no gems";
        ruby.Equip();
        EXPECT_TRUE(ruby.Equiped());
        EXPECT_FALSE(ruby.Unlockable());
        EXPECT_FALSE(ruby.Equipable());
        saves.Clear();  // the end of a level
        // The flags are back as soon as Clear returns, with no frame in between. A key lost in the
        // wipe would read -1.
        EXPECT_EQ(store.GetInt("Unlocked_Skin-Ruby", -1), 1);
        EXPECT_EQ(store.GetInt("Equiped_Skin-Ruby", -1), 1);
    });
    // This session changes nothing, so the flags it sees can only come from the file.
    run([](Skin& ruby, SaveManager&, engine::PreferencesStore&) {
        EXPECT_TRUE(ruby.Unlocked()) << "the gems' purchase survives a restart after the wipe";
        EXPECT_TRUE(ruby.Equiped());
    });
    engine::AssetLibrary::SetMain(nullptr);
}

}  // namespace
