/*
 * Gives harvest tests a small running game. Constructing HarvestWorld wires the physics and
 * resource services into the engine, Plant adds a harvestable, and Frame or Seconds moves time on.
 * Plant hands back a Tree of pointers through which a test sets availability or listens for hits,
 * while what was earned is read through Wood. The world installs its asset library as the main one
 * and takes it away again when destroyed, so two worlds should not be alive at once.
 */
#pragma once
// A headless world for harvesting: the engine with an in-memory store and a physics world, the
// resource registry with one kind (wood, starting at 0), and recipes for a harvestable and for a
// player character with a probe, a swing graph and a hit volume.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformEulerAnglesSetter.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/DeltaTime.h"
#include "game/player/MainAnimator.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/harvest/Harvest.h"
#include "game/harvest/HarvestAnimation.h"
#include "game/harvest/HarvestHit.h"
#include "game/harvest/HarvestSettings.h"
#include "game/harvest/HarvestSwing.h"
#include "game/harvest/Harvestable.h"
#include "game/harvest/Harvester.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/Frames.h"

namespace harvest_test {

using engine::Vec2;
using engine::Vec3;

// Takes the place of the real particle player on a tree. An earning must arrive through Play with
// sound, and its position is kept in origins; a call to PlayFromResource fails the running test.
struct CountingParticles : engine::Component, Hatchvale::IResourceParticlePlayer {
    const Hatchvale::ResourceType* type = nullptr;
    std::vector<engine::Vec3> origins;  // where each earned burst appeared
    void Initialize(const Hatchvale::ResourceType* t) override { type = t; }
    void PlayFromResource(engine::Transform&, Hatchvale::WithSound) override {
        ADD_FAILURE() << "an earning flies into the display";
    }
    void Play(engine::Vec3 position, Hatchvale::WithSound sound) override {
        EXPECT_EQ(sound, Hatchvale::WithSound::Yes);
        origins.push_back(position);
    }
};

// The pieces of one harvestable, as its template assembles them.
struct Tree {
    // The scene owns these objects and components. The pointers are borrowed, and Remove leaves
    // them dangling.
    engine::SceneObject* root = nullptr;
    Hatchvale::Harvest* harvest = nullptr;
    Hatchvale::Harvestable* harvestable = nullptr;
    Hatchvale::HarvestAnimation* animation = nullptr;
    // A child of root that takes the wobble and the popup scale, so neither turns or shrinks the
    // collider, which sits on root.
    engine::SceneObject* visual = nullptr;
    CountingParticles* particles = nullptr;
    engine::Collider* collider = nullptr;
};

class HarvestWorld {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // Declared ahead of the engine and so destroyed after it: this library owns the asset that
    // wood points at, and components in the scene are given that pointer.
    engine::AssetLibrary assets;
    const Hatchvale::ResourceType* wood = nullptr;
    Hatchvale::BalanceProvider starting;
    // The clock, curves and ranges are passed to components by address in Plant, so they too are
    // declared before the engine and outlive its scene.
    Hatchvale::DefaultDeltaTime clock;
    Hatchvale::DurationCurve sink;
    Hatchvale::DurationCurve pop;
    Hatchvale::Vector3FromTo popScale;
    Hatchvale::Vector3FromTo wobble;

    // The player's graph: idle, and a looping half-second swing while "attack" is set.
    engine::AnimatorController character{
        {{Hatchvale::MainAnimator::SPEED_NAME, engine::AnimatorParameterType::Float},
         {Hatchvale::MainAnimator::ATTACK_NAME, engine::AnimatorParameterType::Bool}},
        {{"idle", "idle", 1, true, {{"attack", {{"attack", engine::AnimatorConditionMode::If}}}}},
         {"attack", "swing", 0.5f, true, {{"idle", {{"attack", engine::AnimatorConditionMode::IfNot}}}}}},
        {},
        "idle"};

    engine::Engine engine;
    // Declared after the engine and so destroyed before it, which is why the destructor has to
    // unregister it first.
    engine::PhysicsWorld physics;
    Hatchvale::Resources* resources = nullptr;

    HarvestWorld() {
        engine.AddFixedStepSystem(&physics);
        // The library becomes the main one and receives wood before the Resources component is
        // created, because that component is told a folder name and not which assets to use.
        engine::AssetLibrary::SetMain(&assets);
        assets.RegisterKind<Hatchvale::ResourceType>("Resources");
        wood = assets.Add("Resources", "Wood", std::make_unique<Hatchvale::ResourceType>());
        starting.Groups({{wood, 0}});
        // At FRAME per step the sink lasts 6 frames and the popup 12, short enough to finish well
        // within a half-second swing.
        sink.Duration = 0.1f;
        pop.Duration = 0.2f;
        popScale.From = Vec3{0, 0, 0};
        popScale.To = Vec3{1, 1, 1};
        wobble.From = Vec3{0, 0, 0};
        wobble.To = Vec3{0, 0, 10};

        engine::Scene& scene = engine.GetScene();
        // The scope stays open to the end of the constructor, so the starting balances and the
        // folder are set before any frame can run.
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& services = scene.CreateObject("Services");
        services.AddComponent<Hatchvale::SaveManager>();
        resources = &services.AddComponent<Hatchvale::Resources>();
        resources->SetStarting(&starting);
        resources->SetFolder("Resources");
    }

    ~HarvestWorld() {
        engine.RemoveFixedStepSystem(&physics);
        engine::AssetLibrary::SetMain(nullptr);
    }

    Hatchvale::IResource& Wood() const { return *resources->Get(wood); }

    void Frame(int frames = 1) { kit::Frames(engine, frames, FRAME); }
    // Rounds to the nearest whole frame: 0.5 s gives about 30.5, cut to 30. Without the added
    // half, a quotient of 29.99 would be cut to 29.
    void Seconds(float seconds) { Frame(static_cast<int>(seconds / FRAME + 0.5f)); }

    void Remove(const Tree& tree) {
        engine.GetScene().Destroy(*tree.root);
        // This frame lets the engine finish with the destroyed object before the test goes on.
        Frame();
    }

    // A harvestable standing at `position`, woken and begun (one frame runs).
    Tree Plant(const Hatchvale::HarvestSettings& settings, Vec3 position, Vec2 gainMinMax = {0, 0},
               Vec2 scaleMinMax = {1, 1}) {
        Tree tree;
        engine::Scene& scene = engine.GetScene();
        {
            // The inner braces close this scope before Frame is called, so the tree's first frame
            // finds all the setters below already applied.
            engine::Scene::BuildScope build(scene);
            tree.root = &scene.CreateObject("Tree");
            tree.root->GetTransform().Position(position);
            tree.visual = &scene.CreateObject("Visual", tree.root);
            // As tall as the object (five units at scale 1, standing on its origin), so that it
            // stays in reach however far a harvest sinks it.
            tree.collider = &tree.root->AddComponent<engine::BoxCollider>(Vec3{1, 5, 1});
            // Half of the height 5, so the box spans y 0 to 5. With a depth of 1, a tree planted
            // at z 1.8 has its near face at z 1.3.
            tree.collider->Center(Vec3{0, 2.5f, 0});
            tree.collider->IsTrigger(true);
            tree.particles = &tree.root->AddComponent<CountingParticles>();
            tree.harvestable = &tree.root->AddComponent<Hatchvale::Harvestable>();
            tree.harvestable->SetParticles(tree.particles);
            tree.harvestable->SetGainMinMax(gainMinMax);
            tree.harvestable->SetScaleMinMax(scaleMinMax);

            tree.animation = &tree.root->AddComponent<Hatchvale::HarvestAnimation>();
            // Two separate percentage animations run on a tree: this one on root for the harvest
            // movement, and popup on the visual for the scale, so each keeps its own progress.
            auto& percentage = tree.root->AddComponent<Hatchvale::PercentageAnimation>();
            percentage.SetDeltaTime(&clock);
            auto& place = tree.root->AddComponent<Hatchvale::PercentageBasedTransformPositionSetter>();
            place.SetTransform(&tree.root->GetTransform());
            place.SetWorld(true);
            auto& turn = tree.visual->AddComponent<Hatchvale::PercentageBasedTransformEulerAnglesSetter>();
            turn.SetTransform(&tree.visual->GetTransform());
            auto& popup = tree.visual->AddComponent<Hatchvale::PercentageAnimation>();
            popup.SetDeltaTime(&clock);
            auto& scale = tree.visual->AddComponent<Hatchvale::PercentageBasedTransformScaleSetter>();
            scale.SetTransform(&tree.visual->GetTransform());
            tree.animation->SetPercentage(&percentage);
            tree.animation->SetPositionSetter(&place);
            tree.animation->SetAnglesSetter(&turn);
            tree.animation->SetDurationCurve(&sink);
            tree.animation->SetRotationFromTo(&wobble);
            tree.animation->SetPopup(&popup, &scale);
            tree.animation->SetScaleSettings(&pop, &popScale);

            tree.harvest = &tree.root->AddComponent<Hatchvale::Harvest>();
            tree.harvest->SetHarvestable(tree.harvestable);
            tree.harvest->SetAnimation(tree.animation);
            tree.harvest->SetResource(wood);
            // Handed over by address, so the caller's settings must stay alive and in place while
            // the tree is in use.
            tree.harvest->SetData(&settings);
        }
        Frame();
        return tree;
    }
};

}  // namespace harvest_test
