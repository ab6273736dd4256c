#pragma once
// A headless world with a map of lands built from small recipes: the engine with an in-memory
// store, a physics world stepped by the engine, the economy services, a sound, a price tag and a
// filler template, and a test body carrying a Harvester that stands in for the player.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioPlay.h"
#include "game/core/DeltaTime.h"
#include "game/core/MonoServices.h"
#include "game/core/ObjectPools.h"
#include "game/economy/ApproachableAcquirableVisuals.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/harvest/Harvester.h"
#include "game/harvest/HarvesterDetector.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/map/IInitializableByLand.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/LandUnlocked.h"
#include "game/map/LandUnlockedState.h"
#include "game/map/Map.h"
#include "game/map/Placeable.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/UI_AcquireProvider.h"
#include "game/ui/UI_Buy.h"
#include "game/ui/UI_IntLabel.h"

namespace map_test {

using engine::Vec2;
using engine::Vec3;

struct CountingPlay : Hatchvale::AudioPlay {
    static inline int plays = 0;
    void Play() override { ++plays; }
};

struct RecordingLabel : Hatchvale::UI_IntLabel {
    int number = -1;
    int max = -1;
    void Set(int n, int m) override {
        number = n;
        max = m;
    }
};

struct CountingParticles : engine::Component, Hatchvale::IResourceParticlePlayer {
    const Hatchvale::ResourceType* type = nullptr;
    int played = 0;
    void Initialize(const Hatchvale::ResourceType* t) override { type = t; }
    void PlayFromResource(engine::Transform&, bool) override { ++played; }
    void Play(engine::Vec3, bool) override { ++played; }
};

// Stands in for the playing state, which ticks the map every frame.
struct MapTicker : engine::Component {
    Hatchvale::Map* map = nullptr;
    void Update() override {
        if (map && !map->Object().Destroyed()) map->Tick();
    }
};

// A pet standing on a land.
struct CountingPet : engine::Component, Hatchvale::IInitializableByLand {
    Hatchvale::ILand* land = nullptr;
    int begun = 0;
    int ticks = 0;
    void Initialize(Hatchvale::ILand& l) override { land = &l; }
    void Begin() override { ++begun; }
    void Tick() override { ++ticks; }
};

struct Filler : engine::Component {};

// The object a lookup must find; a test that gets none fails here rather than crash.
template <class T>
T& Must(T* found, const char* what) {
    if (!found) throw std::runtime_error(std::string("missing ") + what);
    return *found;
}

struct LandPlan {
    Vec3 position;
    int required = 100;
    bool starting = false;
    bool instantly = false;
    Hatchvale::AcquireType type = Hatchvale::AcquireType::Resource;
    const Hatchvale::ResourceType* resource = nullptr;  // wood when null
};

struct PetPlan {
    Vec3 position;
    float size = 0.5f;  // side of its box
};

class LandWorld {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // Data outlives the scene, so declared first.
    engine::AssetLibrary assets;
    const Hatchvale::ResourceType* wood = nullptr;
    const Hatchvale::ResourceType* lands = nullptr;
    Hatchvale::BalanceProvider starting;
    Hatchvale::UI_AcquireProvider tags;
    Hatchvale::DurationCurve pop;
    Hatchvale::Vector3FromTo popScale;
    Hatchvale::DefaultDeltaTime clock;
    engine::Template sound{"Sound", [](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                               engine::SceneObject& root = scene.CreateObject("Sound", parent);
                               auto& play = root.AddComponent<CountingPlay>();
                               root.AddComponent<Hatchvale::Audio>().SetPlay(&play);
                               return root;
                           }};
    engine::Template tag{"Tag", [](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                             engine::SceneObject& root = scene.CreateObject("Tag", parent);
                             auto& buy = root.AddComponent<Hatchvale::UI_Buy>();
                             buy.SetLabel(&root.AddComponent<RecordingLabel>());
                             buy.SetVisuals(&scene.CreateObject("Visuals", &root));
                             buy.SetIcon(&scene.CreateObject("Icon", &root).GetTransform());
                             return root;
                         }};
    engine::Template filler{"Filler", [](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                                engine::SceneObject& root = scene.CreateObject("Filler", parent);
                                root.AddComponent<Filler>();
                                root.AddComponent<engine::BoxCollider>(Vec3{5, 1, 5});
                                return root;
                            }};

    // The layout of the next map built.
    Vec3 mapPosition{0, 0, 0};
    Vec2 worldSize{15, 15};
    float radius = 2.5f;
    std::vector<LandPlan> plans;
    std::vector<Vec3> decorations;
    std::vector<PetPlan> pets;
    engine::Template mapTemplate{"Map",
                                 [this](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                                     return BuildMap(scene, parent);
                                 }};

    engine::Engine engine;
    engine::PhysicsWorld physics;
    Hatchvale::Resources* resources = nullptr;
    MapTicker* ticker = nullptr;
    Hatchvale::Map* map = nullptr;
    engine::SceneObject* player = nullptr;
    Hatchvale::UI_Buy* tagPrototype = nullptr;
    Hatchvale::Audio* soundPrototype = nullptr;

    explicit LandWorld(std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory())
        : engine(std::move(store)) {
        Hatchvale::MonoServices::Clear();
        Hatchvale::ObjectPools::Restart();
        CountingPlay::plays = 0;
        engine.AddFixedStepSystem(&physics);
        engine::AssetLibrary::SetMain(&assets);
        assets.RegisterKind<Hatchvale::ResourceType>("Resources");
        wood = assets.Add("Resources", "Wood", std::make_unique<Hatchvale::ResourceType>());
        lands = assets.Add("Resources", "Lands", std::make_unique<Hatchvale::ResourceType>());
        starting.Groups({{wood, 1000}});
        pop.Duration = 0.2f;
        popScale.From = Vec3{0, 0, 0};
        popScale.To = Vec3{1, 1, 1};

        engine::Scene& scene = engine.GetScene();
        tagPrototype = tag.PrototypeComponent<Hatchvale::UI_Buy>();
        soundPrototype = sound.PrototypeComponent<Hatchvale::Audio>();
        tags.Groups({{wood, tagPrototype}, {lands, tagPrototype}});
        {
            engine::Scene::BuildScope build(scene);
            engine::SceneObject& services = scene.CreateObject("Services");
            services.AddComponent<Hatchvale::SaveManager>();
            resources = &services.AddComponent<Hatchvale::Resources>();
            resources->SetStarting(&starting);
            resources->SetDisclude(lands);
            resources->SetFolder("Resources");
            services.AddComponent<Hatchvale::ResourceFactory>().SetType(lands);
            ticker = &services.AddComponent<MapTicker>();

            player = &scene.CreateObject("Player");
            player->GetTransform().Position(Vec3{0, 0, -40});
            player->AddComponent<engine::KinematicBody>();
            player->AddComponent<engine::SphereCollider>(0.5f);
            player->AddComponent<Hatchvale::Harvester>();
        }
    }

    ~LandWorld() {
        engine.RemoveFixedStepSystem(&physics);
        Hatchvale::ObjectPools::Restart();
        engine::AssetLibrary::SetMain(nullptr);
    }

    Hatchvale::IResource& Wood() const { return *resources->Get(wood); }
    Hatchvale::IResource& Lands() const { return *resources->Get(lands); }
    engine::PreferencesStore& Store() { return engine.Preferences(); }

    // Instantiates the map and runs what the level builder runs.
    Hatchvale::Map& Build() {
        engine::SceneObject& root = engine.GetScene().Instantiate(mapTemplate);
        map = root.GetComponent<Hatchvale::Map>();
        map->Initialize();
        map->Begin();
        ticker->map = map;
        return *map;
    }

    // Destroys the map, as the level builder does before the next build.
    void Teardown() {
        ticker->map = nullptr;
        engine.GetScene().Destroy(map->Object());
        map = nullptr;
        Frame();
    }

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(FRAME);
    }

    void MovePlayer(Vec3 position) { player->GetComponent<engine::KinematicBody>()->MovePosition(position); }

    // The land of a grid index in the current map.
    Hatchvale::Land& LandAt(int index) const {
        for (Hatchvale::ILand* land : Must(map, "map").Lands()) {
            auto* concrete = dynamic_cast<Hatchvale::Land*>(land);
            if (concrete && concrete->Index() == index) return *concrete;
        }
        throw std::runtime_error("no land " + std::to_string(index));
    }
    // Opens a land as its purchase would.
    void Open(int index) const { Must(LandAt(index).States(), "states").Set<Hatchvale::LandUnlockedState>(); }
    template <class T>
    T& Find() const {
        return Must(Must(map, "map").Object().GetComponentInChildren<T>(true), "component");
    }
    static engine::SceneObject& Child(const engine::SceneObject& object, const std::string& name) {
        for (engine::Transform* child : object.GetTransform().Children())
            if (child->Object().Name() == name) return child->Object();
        throw std::runtime_error("no child " + name + " under " + object.Name());
    }
    static bool LockedLookShown(const Hatchvale::Land& land) { return Child(land.Object(), "Locked").ActiveSelf(); }
    static bool UnlockedLookShown(const Hatchvale::Land& land) { return Child(land.Object(), "Unlocked").ActiveSelf(); }
    static Hatchvale::UI_Buy* Tag(const Hatchvale::Land& land) {
        return Must(land.Object().GetComponentInChildren<Hatchvale::ApproachableAcquirableVisuals>(true), "visuals")
            .Buy();
    }
    static bool TagShowing(const Hatchvale::Land& land) {
        Hatchvale::UI_Buy* tag = Tag(land);
        return tag && tag->Showing();
    }
    static RecordingLabel& TagLabel(const Hatchvale::Land& land) {
        return Must(Must(Tag(land), "tag").Object().GetComponent<RecordingLabel>(), "label");
    }
    static Hatchvale::LandUnlocked& Unlocked(const Hatchvale::Land& land) {
        return Must(land.Object().GetComponent<Hatchvale::LandUnlocked>(), "unlocked look");
    }
    static Hatchvale::IAcquirable* Acquirable(const Hatchvale::Land& land) {
        return &Must(Must(land.Object().GetComponent<Hatchvale::LandLockedState>(), "locked state").Acquirable(),
                     "purchase");
    }
    // The point in front of a land's purchase detector, on the land south of it.
    static Vec3 Doorstep(const Hatchvale::Land& land) { return land.GetTransform().Position() + Vec3{0, 0, -3.0f}; }

private:
    engine::SceneObject& BuildMap(engine::Scene& scene, engine::SceneObject* parent) {
        engine::SceneObject& root = scene.CreateObject("Map", parent);
        auto& built = root.AddComponent<Hatchvale::Map>();
        engine::SceneObject& holder = scene.CreateObject("Fillers", &root);
        built.SetEmpty(&filler);
        built.SetHolder(&holder);
        built.SetPosition(mapPosition);
        built.SetWorldSize(worldSize);
        built.SetRadius(radius);
        for (const LandPlan& plan : plans) BuildLand(scene, root, plan);
        for (const Vec3& at : decorations) {
            engine::SceneObject& decoration = scene.CreateObject("Decoration", &root);
            decoration.GetTransform().Position(at);
            decoration.AddComponent<engine::BoxCollider>(Vec3{1, 1, 1});
        }
        for (const PetPlan& pet : pets) {
            engine::SceneObject& object = scene.CreateObject("Pet", &root);
            object.GetTransform().Position(pet.position);
            object.AddComponent<Hatchvale::Placeable>();
            object.AddComponent<CountingPet>();
            object.AddComponent<engine::BoxCollider>(Vec3{pet.size, pet.size, pet.size}).IsTrigger(true);
        }
        return root;
    }

    void BuildLand(engine::Scene& scene, engine::SceneObject& parent, const LandPlan& plan) {
        engine::SceneObject& root = scene.CreateObject("Land", &parent);
        root.GetTransform().Position(plan.position);
        auto& land = root.AddComponent<Hatchvale::Land>();
        // A trigger, so that it never stops the test body walking over it.
        root.AddComponent<engine::BoxCollider>(Vec3{5, 1, 5}).IsTrigger(true);
        auto& locked = root.AddComponent<Hatchvale::LandLockedState>();
        auto& unlockedState = root.AddComponent<Hatchvale::LandUnlockedState>();
        auto& unlocked = root.AddComponent<Hatchvale::LandUnlocked>();
        auto& animation = root.AddComponent<Hatchvale::PercentageAnimation>();
        animation.SetDeltaTime(&clock);
        auto& particles = root.AddComponent<CountingParticles>();

        engine::SceneObject& lockedLook = scene.CreateObject("Locked", &root);
        engine::SceneObject& edge = scene.CreateObject("Edge", &lockedLook);
        edge.GetTransform().LocalPosition(Vec3{0, 0, -2.5f});
        auto& detector = edge.AddComponent<Hatchvale::HarvesterDetector>();
        edge.AddComponent<engine::BoxCollider>(Vec3{4, 2, 1.5f}).IsTrigger(true);

        engine::SceneObject& price = scene.CreateObject("Price", &root);
        price.GetTransform().LocalPosition(Vec3{0, 1, -2});
        auto& visuals = price.AddComponent<Hatchvale::ApproachableAcquirableVisuals>();
        visuals.SetHolder(&price);
        visuals.SetProvider(&tags);
        visuals.SetDragons(tagPrototype);

        engine::SceneObject& unlockedLook = scene.CreateObject("Unlocked", &root);
        for (const char* name : {"Tree", "Rock"}) {
            engine::SceneObject& part = scene.CreateObject(name, &unlockedLook);
            part.GetTransform().LocalScale(Vec3{2, 2, 2});
            part.AddComponent<Hatchvale::PercentageBasedTransformScaleSetter>().SetTransform(&part.GetTransform());
        }
        engine::SceneObject& holder = scene.CreateObject("Holder", &unlockedLook);

        land.SetUnlocked(&unlocked);
        land.SetLockedState(&locked);
        land.SetUnlockedState(&unlockedState);
        land.SetStartingLand(plan.starting);
        land.SetUnlockInstantly(plan.instantly);

        locked.SetVisuals(&visuals);
        locked.SetDetector(&detector);
        locked.SetPlayer(&particles);
        locked.SetObj(&lockedLook);
        locked.SetType(plan.type);
        locked.SetResource(plan.resource ? plan.resource : wood);
        locked.SetRequired(plan.required);
        locked.SetAudio(soundPrototype);

        unlockedState.SetUnlocked(&unlocked);
        unlocked.SetVisuals(&unlockedLook);
        unlocked.SetHolder(&holder.GetTransform());
        unlocked.SetAnimation(&animation);
        unlocked.SetResourceType(lands);
        unlocked.SetDurationCurve(&pop);
        unlocked.SetScale(&popScale);
    }
};

}  // namespace map_test
