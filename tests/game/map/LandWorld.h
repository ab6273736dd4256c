/*
 * The constructor starts an engine, registers physics, loads the assets and creates the services
 * and the player, all of which stay for the life of the world. A test then fills the layout fields
 * and calls Build, which instantiates mapTemplate; BuildMap turns the plans into lands,
 * decorations and pets, and the map is initialized and begun. Frame moves the game on, and the
 * static helpers dig a land's looks, tag, purchase and counters out of its object tree for the
 * assertions. Teardown followed by Build makes a new map over the same store and balances, so the
 * layout must be ready before each Build.
 */
#pragma once
// A headless world with a map of lands that the shipped land recipe builds, over the shipped
// assets: the engine with an in-memory store, a physics world stepped by the engine, the economy
// services, and a test body carrying a Harvester that stands in for the player. The map around
// the lands is the test's own, so that a test can place lands where no layout would. What a land
// says to the player goes to recording stand-ins (its sound, its paid-unit particles, its price
// tag), and each land carries a tree on its look, so that its pop-up has two parts.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/Recipes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/ui/ApproachableAcquirableVisuals.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/harvest/Harvester.h"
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
#include "tests/kit/CountingSound.h"
#include "tests/kit/Frames.h"

namespace map_test {

using engine::Vec2;
using engine::Vec3;

// Both fields are -1 until the first Set, and each call overwrites the last, so a test reads only
// the latest figures.
struct RecordingLabel : Hatchvale::UI_IntLabel {
    int number = -1;
    int max = -1;
    void Set(int n, int m) override {
        number = n;
        max = m;
    }
};

// Both ways of playing raise the same count, so a test sees how many bursts were asked for but not
// by which call.
struct CountingParticles : engine::Component, Hatchvale::IResourceParticlePlayer {
    const Hatchvale::ResourceType* type = nullptr;
    int played = 0;
    void Initialize(const Hatchvale::ResourceType* t) override { type = t; }
    void PlayFromResource(engine::Transform&, Hatchvale::WithSound) override { ++played; }
    void Play(engine::Vec3, Hatchvale::WithSound) override { ++played; }
};

// Stands in for the playing state, which ticks the map every frame.
struct MapTicker : engine::Component {
    // Build sets this once the map has begun and Teardown clears it; while it is null, frames run
    // without ticking a map.
    Hatchvale::Map* map = nullptr;
    void Update() override {
        // Destroyed is checked as well as null, because the pointer stays set when a map is
        // destroyed by some way other than Teardown.
        if (map && !map->Object().Destroyed()) map->Tick();
    }
};

// A pet standing on a land.
struct CountingPet : engine::Component, Hatchvale::IInitializableByLand {
    Hatchvale::ILand* land = nullptr;
    // A count rather than a flag, so that a second Begin on the same pet would show.
    int begun = 0;
    int ticks = 0;
    void Initialize(Hatchvale::ILand& l) override { land = &l; }
    void Begin() override { ++begun; }
    void Tick() override { ++ticks; }
};

// Has no behaviour of its own; it marks the objects made from the filler template so that a test
// can find them by type.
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
    Hatchvale::Content::ContentLibrary content;
    const Hatchvale::ResourceType* wood = nullptr;
    const Hatchvale::ResourceType* lands = nullptr;
    Hatchvale::BalanceProvider starting;
    Hatchvale::UI_AcquireProvider tags;
    kit::CountingSound sound;
    // The label sits on the same object as the UI_Buy, which is where TagLabel looks for it.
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
    // The recipe captures this instead of copying the layout, so it reads the fields as they stand
    // when it runs. It also means that a world must stay at the address where it was constructed.
    engine::Template mapTemplate{"Map",
                                 [this](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                                     return BuildMap(scene, parent);
                                 }};

    // Declared after the content, the providers and the templates, so it is destroyed before them
    // and the scene never outlives the data it points to.
    engine::Engine engine;
    engine::PhysicsWorld physics;
    // This and the pointers below are borrowed from the scene, which owns the objects. All but map
    // are set in the constructor; map is null before the first Build and after a Teardown.
    Hatchvale::Resources* resources = nullptr;
    MapTicker* ticker = nullptr;
    Hatchvale::Map* map = nullptr;
    engine::SceneObject* player = nullptr;
    Hatchvale::UI_Buy* tagPrototype = nullptr;

    // Takes ownership of the store. The default one vanishes with the world, so a test of quitting
    // and starting again passes a file store, and the next world opens the same file.
    explicit LandWorld(std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory())
        : engine(std::move(store)) {
        engine.AddFixedStepSystem(&physics);
        content.Load(std::filesystem::path(HATCHVALE_SOURCE_DIR) / "assets");
        // The main library is global and the destructor sets it to null. A world must therefore be
        // gone before the next is constructed, or its end would take the library away from the
        // newer one.
        engine::AssetLibrary::SetMain(&content.Assets());
        wood = &Must(content.Assets().Find<Hatchvale::ResourceType>("Wood"), "wood");
        lands = &Must(content.UnlockedLands(), "unlocked lands");
        // Every test starts from 1000 wood, so one land bought for 100 leaves the 900 that the
        // tests expect.
        starting.Groups({{wood, 1000}});

        engine::Scene& scene = engine.GetScene();
        tagPrototype = tag.PrototypeComponent<Hatchvale::UI_Buy>();
        // Wood and open lands share one tag prototype, so a land priced in either gets a tag with
        // a RecordingLabel.
        tags.Groups({{wood, tagPrototype}, {lands, tagPrototype}});
        {
            engine::Scene::BuildScope build(scene);
            engine::SceneObject& services = scene.CreateObject("Services");
            services.AddComponent<Hatchvale::SaveManager>();
            resources = &services.AddComponent<Hatchvale::Resources>();
            resources->SetStarting(&starting);
            // The count of open lands is left out here and handed to the ResourceFactory below,
            // yet Lands() still reads it through this same Resources.
            resources->SetDisclude(lands);
            resources->SetFolder("Resources");
            services.AddComponent<Hatchvale::ResourceFactory>().SetType(lands);
            ticker = &services.AddComponent<MapTicker>();

            player = &scene.CreateObject("Player");
            // Far south of the lands that the tests lay out from z = 0 upwards, so nothing is paid
            // until a test moves the player.
            player->GetTransform().Position(Vec3{0, 0, -40});
            player->AddComponent<engine::KinematicBody>();
            player->AddComponent<engine::SphereCollider>(0.5f);
            player->AddComponent<Hatchvale::Harvester>();
        }
    }

    ~LandWorld() {
        // physics is declared after engine and so is destroyed first; the engine must let go of it
        // here, or it would keep a pointer to a dead system.
        engine.RemoveFixedStepSystem(&physics);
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
        // Set last, so the ticker only gets a map that has been initialized and begun. No frame
        // runs in Build; the caller steps the first one.
        ticker->map = map;
        return *map;
    }

    // Destroys the map, as the level builder does before the next build.
    void Teardown() {
        // Cleared before the destruction, so the frame run below cannot tick the old map.
        ticker->map = nullptr;
        engine.GetScene().Destroy(map->Object());
        map = nullptr;
        // Gives the engine a frame to act on the destruction before another Build.
        Frame();
    }

    // 60 frames make one second of game time.
    void Frame(int frames = 1) { kit::Frames(engine, frames, FRAME); }

    void MovePlayer(Vec3 position) { player->GetComponent<engine::KinematicBody>()->MovePosition(position); }

    // The land of a grid index in the current map.
    Hatchvale::Land& LandAt(int index) const {
        // Matches the index the land itself reports, not its place in plans or in this list.
        // Entries that are not a Land are skipped, and an index without a land throws.
        for (Hatchvale::ILand* land : Must(map, "map").Lands()) {
            auto* concrete = dynamic_cast<Hatchvale::Land*>(land);
            if (concrete && concrete->Index() == index) return *concrete;
        }
        throw std::runtime_error("no land " + std::to_string(index));
    }
    // Opens a land as its purchase would.
    void Open(int index) const { Must(LandAt(index).States(), "states").Set<Hatchvale::LandUnlockedState>(); }
    // Throws when no map is built or it holds no T. With several of them the caller cannot choose
    // which one comes back; use LandAt to reach a particular land.
    template <class T>
    T& Find() const {
        return Must(Must(map, "map").Object().GetComponentInChildren<T>(true), "component");
    }
    // Looks at direct children only and takes the first with exactly this name, so deeper objects
    // are reached by chaining calls.
    static engine::SceneObject& Child(const engine::SceneObject& object, const std::string& name) {
        for (engine::Transform* child : object.GetTransform().Children())
            if (child->Object().Name() == name) return child->Object();
        throw std::runtime_error("no child " + name + " under " + object.Name());
    }
    // The path relies on the object names in the shipped recipe; renaming one there makes this
    // throw.
    static engine::SceneObject& LockedLook(const Hatchvale::Land& land) {
        return Child(Child(land.Object(), "Locked"), "LockedLook");
    }
    static engine::SceneObject& UnlockedLook(const Hatchvale::Land& land) {
        return Child(Child(land.Object(), "Unlocked"), "Look");
    }
    static bool LockedLookShown(const Hatchvale::Land& land) { return LockedLook(land).ActiveSelf(); }
    static bool UnlockedLookShown(const Hatchvale::Land& land) { return UnlockedLook(land).ActiveSelf(); }
    // Null once the land has been bought, so the result is a pointer; only a land without the
    // visuals component throws.
    static Hatchvale::UI_Buy* Tag(const Hatchvale::Land& land) {
        return Must(land.Object().GetComponentInChildren<Hatchvale::ApproachableAcquirableVisuals>(true), "visuals")
            .Buy();
    }
    // A land whose tag is gone counts as not showing one, so this can be asked before and after a
    // purchase.
    static bool TagShowing(const Hatchvale::Land& land) {
        Hatchvale::UI_Buy* tag = Tag(land);
        return tag && tag->Showing();
    }
    // Throws once the tag is gone, so fetch the label while the land is still for sale.
    static RecordingLabel& TagLabel(const Hatchvale::Land& land) {
        return Must(Must(Tag(land), "tag").Object().GetComponent<RecordingLabel>(), "label");
    }
    static Hatchvale::LandUnlocked& Unlocked(const Hatchvale::Land& land) {
        return Must(land.Object().GetComponentInChildren<Hatchvale::LandUnlocked>(true), "unlocked look");
    }
    static Hatchvale::IAcquirable* Acquirable(const Hatchvale::Land& land) {
        return &Must(
            Must(land.Object().GetComponentInChildren<Hatchvale::LandLockedState>(true), "locked state").Acquirable(),
            "purchase");
    }
    static CountingParticles& Particles(const Hatchvale::Land& land) {
        return Must(land.Object().GetComponent<CountingParticles>(), "particles");
    }
    // The scale each part of a land's pop-up was built at: the look's own, and the tree's.
    static constexpr Vec3 LOOK_SCALE{1, 1, 1};
    // Differs from the look's scale so that a test can tell a tree left as built, at 2, from one
    // that the pop-up has brought to its full size of 1.
    static constexpr Vec3 TREE_SCALE{2, 2, 2};
    // The pay pad at the middle of a land's south edge, on the land south of it.
    static Vec3 Doorstep(const Hatchvale::Land& land) {
        // Keeps the pad with the lowest z, as south is towards smaller z: of pads at z = 2 and z =
        // 8, the one at 2 wins. A land without a pad throws.
        const engine::SceneObject* south = nullptr;
        for (engine::Transform* child : Child(Child(land.Object(), "Locked"), "PurchaseArea").GetTransform().Children())
            if (child->Object().Name() == "PayPad" &&
                (!south || child->Position().z < south->GetTransform().Position().z))
                south = &child->Object();
        return Must(south, "pay pad").GetTransform().Position();
    }

private:
    // Everything is created under the map's root, so destroying that one object in Teardown takes
    // the lands, fillers, decorations and pets with it.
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
            // A trigger, unlike the solid boxes of decorations and fillers, so a pet is detected
            // without blocking the player.
            object.AddComponent<engine::BoxCollider>(Vec3{pet.size, pet.size, pet.size}).IsTrigger(true);
        }
        return root;
    }

    // The shipped land of the plan's kind, priced as a layout's entry would price it.
    void BuildLand(engine::Scene& scene, engine::SceneObject& parent, const LandPlan& plan) {
        // Both flags give the starting land and instantly alone the instant one. With starting
        // alone the plan gets the ordinary land, and only the flag set below marks it.
        const char* kind = plan.starting && plan.instantly ? Hatchvale::Content::STARTING_LAND
                           : plan.instantly                ? Hatchvale::Content::INSTANT_LAND
                                                           : Hatchvale::Content::LAND;
        engine::SceneObject& root = scene.Instantiate(content.Template(kind), &parent);
        root.GetTransform().Position(plan.position);
        auto& land = Must(root.GetComponent<Hatchvale::Land>(), "land");
        land.SetStartingLand(plan.starting);  // a starting land that is not open at once, too

        auto& locked = Must(root.GetComponentInChildren<Hatchvale::LandLockedState>(true), "locked state");
        // These replace the recipe's own price while the map is being built, so they are in place
        // before Build initializes and begins the map.
        locked.SetType(plan.type);
        locked.SetResource(plan.resource ? plan.resource : wood);
        locked.SetRequired(plan.required);
        // All lands share this one sound, so its play count covers the whole world, while the
        // particle counter below belongs to a single land.
        locked.SetAudio(sound.Prototype());
        locked.SetPlayer(&root.AddComponent<CountingParticles>());
        Must(root.GetComponentInChildren<Hatchvale::ApproachableAcquirableVisuals>(true), "visuals").SetProvider(&tags);

        // Hung under the unlocked look, so it is shown and hidden with it. Tests expect exactly
        // two parts with the tree last, so another scaled part here would upset them.
        engine::SceneObject& tree = scene.CreateObject("Tree", &UnlockedLook(land));
        tree.GetTransform().LocalScale(TREE_SCALE);
        tree.AddComponent<Hatchvale::PercentageBasedTransformScaleSetter>().SetTransform(&tree.GetTransform());
    }
};

}  // namespace map_test
