/*
 * Loads the shipped assets for each test, builds a running game on them and gives the tests ways
 * to reach its lands, prices and balances. A test makes a Game from the fixture's content and
 * Store(), then moves time on by calling Frame(). The lookups go through MonoServices and the main
 * asset library, so they need a built Game and a finished SetUp().
 */
#pragma once
// The first shipped level, played through the real main scene over a store file in a temporary
// folder, so that a test can close the game and start it again on the same saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/ui/ApproachableAcquirableVisuals.h"
#include "game/economy/IAcquirable.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/harvest/Harvester.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/Map.h"
#include "game/ui/UI_Buy.h"
#include "tests/content/LevelCycle.h"
#include "tests/kit/TempFolder.h"

// Named, not file-local: the tests of every file that includes this share the one fixture type.
namespace Hatchvale::Testing::ShippedLevels {

struct Game {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::PhysicsWorld> physics;

    Game(Content::ContentLibrary& content, const std::filesystem::path& store)
        : engine(std::make_unique<engine::Engine>(engine::PreferencesStore::OpenFile(store))),
          physics(std::make_unique<engine::PhysicsWorld>()) {
        engine->AddFixedStepSystem(physics.get());
        Content::BuildMainScene(engine->GetScene(), content);
        // Gives the level at most 60 frames, one second of game time, to start. Running out raises
        // no failure here, so a test checks Playing() itself.
        for (int i = 0; i < 60 && !Playing(); ++i) Frame();
    }
    // The order matters: the engine holds a raw pointer to the physics world, so the world is
    // unregistered first and outlives the engine and its scene. Left to themselves, the members
    // would go in reverse order, physics first.
    ~Game() {
        engine->RemoveFixedStepSystem(physics.get());
        engine.reset();
        physics.reset();
    }
    void Frame() { engine->Frame(1.0f / 60); }
    bool Playing() const { return LevelPlaying(); }
    // Null while no map is built, or when no Land on it has this index.
    Land* LandAt(int index) const {
        Map* map = BuiltMap();
        if (!map) return nullptr;
        for (ILand* land : map->Lands())
            if (auto* l = dynamic_cast<Land*>(land); l && l->Index() == index) return l;
        return nullptr;
    }
    static IAcquirable* PurchaseOf(Land& land) {
        auto* state = land.Object().GetComponentInChildren<LandLockedState>(true);
        return state ? state->Acquirable() : nullptr;
    }
    static UI_Buy* TagOf(Land& land) {
        auto* visuals = land.Object().GetComponentInChildren<ApproachableAcquirableVisuals>(true);
        return visuals ? visuals->Buy() : nullptr;
    }
    IResource& Balance(const char* kind) const {
        return *MonoServices::Get<Resources>()->Get(engine::AssetLibrary::Main()->Find<ResourceType>(kind));
    }
    // Each call adds another player. To move one, keep the returned body and use MovePosition.
    engine::KinematicBody& Player(engine::Vec3 at) {
        engine::SceneObject& body = engine->GetScene().CreateObject("TestPlayer");
        body.GetTransform().Position(at);
        body.AddComponent<engine::SphereCollider>(0.4f);
        body.AddComponent<Harvester>();
        return body.AddComponent<engine::KinematicBody>();
    }
};

struct ShippedLevel : ::testing::Test {
    Content::ContentLibrary content;
    kit::TempFolder temp{"hatchvale-shipped"};
    // Initialised from temp, so it must stay declared after it.
    std::filesystem::path folder = temp.Path();
    void SetUp() override {
        content.Load(std::filesystem::path(HATCHVALE_SOURCE_DIR) / "assets");
        engine::AssetLibrary::SetMain(&content.Assets());
    }
    // Drops the global pointer before content, which owns the library, is destroyed with the
    // fixture.
    void TearDown() override { engine::AssetLibrary::SetMain(nullptr); }
    std::filesystem::path Store() const { return folder / "preferences.sqlite"; }
};

}  // namespace Hatchvale::Testing::ShippedLevels
