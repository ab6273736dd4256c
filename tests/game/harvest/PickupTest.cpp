/*
 * Walks bodies into pickups and checks what is paid, what listeners see and when the object goes
 * away. MakePickup builds a trigger at the origin with one payout response, and WalkIn moves a
 * body onto it and runs frames so that physics reports the contact and Pickable does the rest.
 * Gems and keys are read from the global Wallet and wood from the Resources service. A collected
 * pickup is destroyed, so tests hold a Ref to it and ask whether it is alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetLibrary.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioPlay.h"
#include "game/core/Activator.h"
#include "game/core/ObjectPools.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/Gems.h"
#include "game/economy/IResource.h"
#include "game/economy/Keys.h"
#include "game/economy/Resources.h"
#include "game/economy/Wallet.h"
#include "game/harvest/AddToGemsPickupResponse.h"
#include "game/harvest/AddToKeysPickupResponse.h"
#include "game/harvest/AddToResourcesPickupResponse.h"
#include "game/harvest/Harvester.h"
#include "game/harvest/OnPickupDisableResponse.h"
#include "game/harvest/OnPickupParticleResponse.h"
#include "game/harvest/OnPickupSoundResponse.h"
#include "game/harvest/Pickable.h"
#include "game/harvest/ResourceCounters.h"
#include "game/harvest/ResourceParticle.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/harvest/ResourceParticleProvider.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/Frames.h"
#include "tests/kit/CountingSound.h"

namespace {

using namespace Hatchvale;
using engine::Vec3;

// A wood counter that is found and showing at all times, so a wood burst really takes off and is
// not sent straight back to its pool. Pops are ignored because these tests count bursts.
struct WoodCounter : IResourceCounterProvider, IResourceCounter {
    const ResourceType* type = nullptr;
    IResourceCounter* Get(const ResourceType* t) override { return t == type ? this : nullptr; }
    bool Showing() const override { return true; }
    Vec3 AttractionPosition() const override { return Vec3{0, 10, 0}; }
    void Play() override {}
};

enum class Payout { Gems, Keys, Wood };

// A headless world with physics, the resource and save services, a player body carrying a
// Harvester and a dragon body that does not, both far from the pickups at first.
struct PickupTest : ::testing::Test {
    static constexpr float FRAME = 1.0f / 60.0f;

    engine::AssetLibrary assets;
    const ResourceType* wood = nullptr;
    BalanceProvider starting;
    WoodCounter counter;
    ResourceParticleProvider particles;
    kit::CountingSound sound;
    // Declared before the engine so that it outlives the copies in the scene. The builder reads
    // wood when it runs, so the constructor sets wood before it first asks for the prototype.
    engine::Template burst{"WoodBurst",
                           [this](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                               engine::SceneObject& root = scene.CreateObject("WoodBurst", parent);
                               auto& particle = root.AddComponent<ResourceParticle>();
                               auto& emitter = root.AddComponent<engine::ParticleEmitter>();
                               emitter.Bursts({{0, 4}});
                               particle.SetParticle(&emitter);
                               particle.SetType(wood);
                               return root;
                           }};
    engine::Engine engine;
    // Destroyed before the engine, so the destructor removes it from the engine's fixed steps
    // first.
    engine::PhysicsWorld physics;
    Resources* resources = nullptr;
    engine::KinematicBody* player = nullptr;
    engine::KinematicBody* dragon = nullptr;

    PickupTest() {
        engine.AddFixedStepSystem(&physics);
        engine::AssetLibrary::SetMain(&assets);
        assets.RegisterKind<ResourceType>("Resources");
        // Has to come before the lines that use the pointer: the starting balance, the counter's
        // kind and the particle provider.
        wood = assets.Add("Resources", "Wood", std::make_unique<ResourceType>());
        // Starting from 10 and not 0 lets a test tell an added amount from a balance that was
        // overwritten.
        starting.Groups({{wood, 10}});
        counter.type = wood;
        ResourceCounters::Register(counter);
        particles.Groups({{wood, burst.PrototypeComponent<ResourceParticle>()}});

        engine::Scene& scene = engine.GetScene();
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& services = scene.CreateObject("Services");
        services.AddComponent<SaveManager>();
        resources = &services.AddComponent<Resources>();
        resources->SetStarting(&starting);
        resources->SetFolder("Resources");
        // Twenty units from the origin, where pickups are made, so a new pickup touches neither
        // body until a test moves one.
        player = &Body("Player", Vec3{0, 0, -20});
        player->Object().AddComponent<Harvester>();
        dragon = &Body("Dragon", Vec3{0, 0, 20});
    }
    ~PickupTest() override {
        engine.RemoveFixedStepSystem(&physics);
        // The counter was registered by reference and is destroyed with the fixture, so the
        // registry has to let go of it here.
        ResourceCounters::Unregister(counter);
        engine::AssetLibrary::SetMain(nullptr);
    }

    // Opens no build scope of its own; the constructor calls it while its scope is open. A body is
    // stopped from collecting by having no Harvester, not by its shape, which is the same for
    // both.
    engine::KinematicBody& Body(const char* name, Vec3 at) {
        engine::SceneObject& body = engine.GetScene().CreateObject(name);
        body.GetTransform().Position(at);
        auto& kinematic = body.AddComponent<engine::KinematicBody>();
        // The collider on a child, as a character's would be.
        engine.GetScene().CreateObject("Shape", &body).AddComponent<engine::SphereCollider>(0.5f);
        return kinematic;
    }

    // The returned reference is good until the pickup is collected and freed. A caller that walks
    // a body in should take a Ref to the object first.
    Pickable& MakePickup(Payout payout, int amount) {
        engine::Scene& scene = engine.GetScene();
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& object = scene.CreateObject("Pickup");
        // Left at the default position, the origin, which is where WalkIn sends a body. As a
        // trigger it reports the overlap without blocking the way.
        object.AddComponent<engine::BoxCollider>(Vec3{1, 1, 1}).IsTrigger(true);
        auto& pickable = object.AddComponent<Pickable>();
        switch (payout) {
            case Payout::Gems: {
                auto& response = object.AddComponent<AddToGemsPickupResponse>();
                response.SetAmount(amount);
                pickable.SetResponse(&response);
                break;
            }
            case Payout::Keys: {
                auto& response = object.AddComponent<AddToKeysPickupResponse>();
                response.SetAmount(amount);
                pickable.SetResponse(&response);
                break;
            }
            case Payout::Wood: {
                // The wood response needs a particle player of its own on the pickup, so that one
                // is created first and handed to it.
                auto& flight = object.AddComponent<ResourceParticlePlayer>();
                flight.SetProvider(&particles);
                auto& response = object.AddComponent<AddToResourcesPickupResponse>();
                response.SetParticles(&flight);
                response.SetType(wood);
                response.SetBalance(amount);
                pickable.SetResponse(&response);
                break;
            }
        }
        return pickable;
    }

    void Frames(int n) { kit::Frames(engine, n, FRAME); }
    // Physics moves the body in its fixed steps, so a contact shows up after some frames and not
    // at the call. Three leave time for the move, the contact and the removal.
    void WalkIn(engine::KinematicBody& body) {
        body.MovePosition(Vec3{0, 0, 0});
        Frames(3);
    }
    int Wood() { return resources->Get(wood)->Balance(); }
    ObjectPool& Bursts() { return ObjectPools::Get(*burst.PrototypeComponent<ResourceParticle>()); }
};

TEST_F(PickupTest, WalkingInPaysOnceAndRemovesThePickup) {
    struct Case {
        const char* name;
        Payout payout;
        int startKeys;
        int amount;
        int gems;
        int keys;
        int wood;
        bool burst;
    };
    // Columns after the name are payout, keys held beforehand, amount paid, then the expected
    // gems, keys and wood and whether a burst flies. Two keys plus 5 would be 7 and stop at 3, and
    // 10 wood plus 7 makes 17.
    const Case cases[] = {
        {"gems", Payout::Gems, 0, 25, 25, 0, 10, false},
        {"keys stop at three", Payout::Keys, 2, 5, 0, 3, 10, false},
        {"wood, with its particles", Payout::Wood, 0, 7, 0, 0, 17, true},
        {"wood of nothing still shows particles", Payout::Wood, 0, 0, 0, 0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the player at the origin, where a new pickup would be touched at
        // once.
        player->MovePosition(Vec3{0, 0, -20});
        Frames(2);
        // The wallet keeps its amounts between cases. Removing the maximum brings a currency down
        // to zero whatever it held.
        Wallet::Get<Gems>().Remove(Gems::MAX);
        Wallet::Get<Keys>().Remove(Keys::MAX);
        Wallet::Get<Keys>().Add(c.startKeys);
        resources->Get(wood)->Balance(10);
        // Asks first whether there are any pools, because none exists until a burst has been made.
        // The number already out is the baseline for the check below.
        const std::size_t burstsOut = ObjectPools::Count() ? Bursts().UnavailableCount() : 0;
        int keyUpdates = 0;
        // Subscribed after the keys are set up, so the Add above is not counted and the pickup's
        // own update is the one left to see.
        engine::SignalToken token = Wallet::Get<Keys>().OnUpdated().Subscribe([&](ICurrency&) { ++keyUpdates; });

        engine::Ref<engine::SceneObject> pickup = &MakePickup(c.payout, c.amount).Object();
        WalkIn(*player);
        // The listener refers to keyUpdates, a local of this loop pass, so it has to go before the
        // pass ends.
        Wallet::Get<Keys>().OnUpdated().Unsubscribe(token);

        EXPECT_FALSE(pickup.Alive()) << "collected and destroyed";
        EXPECT_EQ(Wallet::Get<Gems>().Amount(), c.gems);
        EXPECT_EQ(Wallet::Get<Keys>().Amount(), c.keys);
        EXPECT_EQ(Wood(), c.wood);
        EXPECT_EQ(keyUpdates, c.payout == Payout::Keys ? 1 : 0);
        const std::size_t burstsNow = ObjectPools::Count() ? Bursts().UnavailableCount() : 0;
        // Three frames after the contact the burst is still hanging or flying, so it counts as out
        // of the pool.
        EXPECT_EQ(burstsNow, burstsOut + (c.burst ? 1u : 0u));
        // Brings the bursts back early so that the next case starts with none in flight.
        ObjectPools::ReturnAll();
    }
}

TEST_F(PickupTest, ABodyWithoutAHarvesterIsIgnored) {
    Pickable& pickable = MakePickup(Payout::Gems, 5);
    engine::Ref<engine::SceneObject> pickup = &pickable.Object();
    // The dragon has the same body and collider as the player, so the missing Harvester is what
    // makes the difference.
    WalkIn(*dragon);
    EXPECT_TRUE(pickup.Alive());
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 0);
    // Once the dragon has left, the player collects the same pickup, which shows that the ignored
    // contact did not use it up.
    dragon->MovePosition(Vec3{0, 0, 20});
    Frames(2);
    WalkIn(*player);
    EXPECT_FALSE(pickup.Alive());
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 5);
}

TEST_F(PickupTest, ASecondPickupBeforeTheObjectIsFreedPaysNothing) {
    Pickable& pickable = MakePickup(Payout::Gems, 5);
    int raised = 0;
    pickable.OnPickup.Subscribe([&] { ++raised; });
    pickable.Pickup();
    // No frame runs between the two calls, so the object still exists and the pickup itself must
    // remember that it was taken.
    pickable.Pickup();
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 5);
    EXPECT_EQ(raised, 1);
}

TEST_F(PickupTest, ListenersRunAtThePickupBeforeThePayout) {
    Pickable& pickable = MakePickup(Payout::Gems, 5);
    engine::SceneObject& pickupObject = pickable.Object();
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject* shown = nullptr;
    engine::ParticleEmitter* sparkle = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        // Look and Sparkle are objects of their own, not children of the pickup, so they can still
        // be inspected after the pickup has been destroyed.
        shown = &scene.CreateObject("Look");
        auto& activator = scene.CreateObject("Activator").AddComponent<SingleSceneObjectActivator>();
        activator.SetObject(shown);
        auto& disable = pickupObject.AddComponent<OnPickupDisableResponse>();
        disable.SetPickable(&pickable);
        disable.SetDisabler(&activator);

        sparkle = &scene.CreateObject("Sparkle").AddComponent<engine::ParticleEmitter>();
        auto& particle = pickupObject.AddComponent<OnPickupParticleResponse>();
        particle.SetPickable(&pickable);
        particle.SetParticles(sparkle);

        auto& noise = pickupObject.AddComponent<OnPickupSoundResponse>();
        noise.SetPickable(&pickable);
        noise.SetAudio(sound.Prototype());
    }
    // Starts at a value the wallet would not report, so a listener that did not run can be told
    // from one that saw 0.
    int gemsSeen = -1;
    pickable.OnPickup.Subscribe([&] { gemsSeen = Wallet::Get<Gems>().Amount(); });

    // One contact sets off all four listeners and then the payout.
    WalkIn(*player);
    EXPECT_EQ(gemsSeen, 0) << "listeners run before the payout";
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 5);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(sparkle->IsEmitting());
    EXPECT_EQ(sound.Plays(), 1) << "exactly one pooled sound per pickup";
}

TEST_F(PickupTest, ADisabledListenerDoesNotRun) {
    Pickable& pickable = MakePickup(Payout::Gems, 5);
    auto& noise = pickable.Object().AddComponent<OnPickupSoundResponse>();
    noise.SetPickable(&pickable);
    noise.SetAudio(sound.Prototype());
    // Switched off before the contact. The gems must still arrive, since the payout does not
    // depend on the listeners.
    noise.Enabled(false);
    WalkIn(*player);
    EXPECT_EQ(sound.Plays(), 0);
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 5);
}

}  // namespace
