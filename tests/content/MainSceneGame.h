#pragma once
// The real main scene over the shipped assets, played headless until the first level is on, for
// tests that look at what the player sees.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/MonoServices.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/harvest/Harvest.h"
#include "game/harvest/Harvester.h"
#include "game/dragons/Dragons.h"
#include "game/map/Map.h"
#include "game/ui/UI_Evolution.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_EvolutionsHolder.h"
#include "tests/content/LevelCycle.h"
#include "tests/kit/Frames.h"

namespace Hatchvale::Testing {

// What a test cannot go on without: a part of the main scene it looked up.
template <class T>
T& Need(T* found) {
    if (!found) throw std::logic_error("a part of the main scene is missing");
    return *found;
}

struct MainSceneGame : ::testing::Test {
    static constexpr float FRAME = 1.0f / 60;

    Content::ContentLibrary content;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::PhysicsWorld> physics;

    // What a fixture changes in the loaded content before the scene is built: nothing here.
    virtual void Edit(Content::ContentLibrary& /*loaded*/) {}

    void SetUp() override {
        content.Load(HATCHVALE_SOURCE_DIR "/assets");
        Edit(content);
        engine::AssetLibrary::SetMain(&content.Assets());
        engine = std::make_unique<engine::Engine>();
        physics = std::make_unique<engine::PhysicsWorld>();
        engine->AddFixedStepSystem(physics.get());
        Content::BuildMainScene(engine->GetScene(), content);
        for (int i = 0; i < 120 && !Playing(); ++i) Frame();
        ASSERT_TRUE(Playing());
    }
    void TearDown() override {
        engine->RemoveFixedStepSystem(physics.get());
        engine.reset();
        physics.reset();
        engine::AssetLibrary::SetMain(nullptr);
    }

    void Frame() { engine->Frame(FRAME); }
    template <class Done>
    bool FramesUntil(Done done, float seconds) {
        return kit::RepeatUntil(done, static_cast<int>(seconds / FRAME), [&] { Frame(); });
    }
    bool Playing() const { return LevelPlaying(); }
    Map* CurrentMap() const { return BuiltMap(); }
    const ResourceType* Kind(const char* name) const { return content.Assets().Find<ResourceType>(name); }
    // The balance of `kind`; the shipped kinds always have one.
    IResource& Balance(const char* kind) const {
        Resources* resources = MonoServices::Get<Resources>();
        IResource* balance = resources ? resources->Get(Kind(kind)) : nullptr;
        if (!balance) throw std::logic_error(std::string("no balance of ") + kind);
        return *balance;
    }
    // The kinds this level's evolutions screen lists, in the registry's order: a first unlock of
    // one of these opens the screen on its slot.
    std::vector<Dragon*> LevelKinds() const {
        std::vector<Dragon*> kinds;
        auto* screen = MonoServices::Get<UI_Evolutions>();
        auto* dragons = MonoServices::Get<Dragons>();
        if (!screen || !screen->Holder() || !dragons) return kinds;
        for (Dragon* kind : dragons->Current())
            for (const UI_Evolution* line : screen->Holder()->Entries())
                if (line->Contains(*kind)) kinds.push_back(kind);
        return kinds;
    }
    // The tree farthest up the screen on the first level's starting land (the second land of the
    // second row from the top): there is open ground below it to stand on.
    Harvest* WoodOnTheStartingLand() const {
        Map* map = CurrentMap();
        if (!map) return nullptr;
        std::vector<Harvest*> harvests;
        map->Object().GetComponentsInChildren(harvests, false);
        Harvest* top = nullptr;
        for (Harvest* harvest : harvests) {
            const engine::Vec3 p = harvest->GetTransform().Position();
            if (harvest->Resource() != Kind("Wood") || p.x <= -5 || p.x >= 0 || p.z <= 0 || p.z >= 5) continue;
            if (!top || p.z > top->GetTransform().Position().z) top = harvest;
        }
        return top;
    }
    // Beside that tree and facing it, clear of the neighbours' pay pads: the swing pays.
    Harvester* PlayerAtTheTree() {
        Harvest* tree = WoodOnTheStartingLand();
        return tree ? PlayerAt(tree->GetTransform().Position() + engine::Vec3{0.9f, 0, -0.8f}) : nullptr;
    }
    // The player's character, moved to `at`.
    Harvester* PlayerAt(engine::Vec3 at) {
        Harvester* player = engine->GetScene().FindFirstActive<Harvester>();
        auto* body = player ? player->Object().GetComponent<engine::KinematicBody>() : nullptr;
        if (body) body->MovePosition(at);
        return player;
    }
};

}  // namespace Hatchvale::Testing
