#include "content/PlayerRecipes.h"

#include "content/ContentLibrary.h"
#include "content/RecipeParts.h"
#include "content/SoundRecipes.h"
#include "content/looks/PlayerParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WorldKeepOut.h"
#include "engine/scene/Scene.h"
#include "game/dragons/SkinWearer.h"
#include "game/audio/Audio.h"
#include "game/harvest/HarvestHit.h"
#include "game/harvest/HarvestSwing.h"
#include "game/harvest/Harvester.h"
#include "game/player/Followable.h"
#include "game/player/MainAnimator.h"
#include "game/player/Movement.h"

namespace Hatchvale::Content {

using engine::SceneObject;

namespace {
// Idle, walking while the speed is up, and a looping half-second swing while "attack" is set
// (the swing wins over walking, so a player who harvests on the move still swings).
const engine::AnimatorController& CharacterGraph() {
    using Mode = engine::AnimatorConditionMode;
    static const engine::AnimatorController graph{
        {{MainAnimator::SPEED_NAME, engine::AnimatorParameterType::Float},
         {MainAnimator::ATTACK_NAME, engine::AnimatorParameterType::Bool}},
        {{"idle",
          "idle",
          1.6f,
          true,
          {{"attack", {{MainAnimator::ATTACK_NAME, Mode::If}}},
           {"walk", {{MainAnimator::SPEED_NAME, Mode::Greater, 0.1f}}}}},
         {"walk",
          "walk",
          0.45f,
          true,
          {{"attack", {{MainAnimator::ATTACK_NAME, Mode::If}}},
           {"idle", {{MainAnimator::SPEED_NAME, Mode::Less, 0.1f}}}}},
         {"attack", "swing", 0.5f, true, {{"idle", {{MainAnimator::ATTACK_NAME, Mode::IfNot}}}}}},
        {},
        "idle"};
    return graph;
}
}  // namespace

SceneObject& BuildPlayer(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& player = scene.CreateObject("Player", parent);
    player.AddComponent<engine::SphereCollider>(0.4f);
    auto& body = player.AddComponent<engine::KinematicBody>();
    auto& wearer = player.AddComponent<SkinWearer>();
    // Behind a building the character shows as a silhouette rather than vanishing.
    auto& look = AddRenderer(content, player, "Player", "Player");
    look.ShowsThrough(true);
    wearer.SetRenderer(&look);
    wearer.SetBase("Player");
    wearer.SetSlot(SkinSlot::Player);
    // The limbs, each dressed like the body and seen through a building with it; the animator
    // moves them in a stride or a blow.
    for (const PlayerPart& part : PLAYER_PARTS) {
        SceneObject& limb = scene.CreateObject(part.name, &player);
        limb.GetTransform().LocalPosition(part.pivot);
        const std::string mesh = PlayerPartMesh(part);
        auto& drawn = AddRenderer(content, limb, mesh.c_str(), "Player");
        drawn.ShowsThrough(true);
        auto& dressed = limb.AddComponent<SkinWearer>();
        dressed.SetRenderer(&drawn);
        dressed.SetBase(mesh);
        dressed.SetSlot(SkinSlot::Player);
    }
    auto& animator = player.AddComponent<engine::Animator>();
    animator.Controller(&CharacterGraph());
    auto& main = player.AddComponent<MainAnimator>();
    main.SetAnimator(&animator);
    auto& harvester = player.AddComponent<Harvester>();
    harvester.SetAnimator(&main);
    harvester.SetDistance(1.0f);
    harvester.SetRadius(0.6f);
    // The swing's reach in front of the player; it is live only for part of each swing.
    SceneObject& blow = scene.CreateObject("Swing", &player);
    blow.GetTransform().LocalPosition({0, 0.5f, 0.9f});
    auto& volume = blow.AddComponent<engine::SphereCollider>(0.7f);
    volume.IsTrigger(true);
    auto& hit = blow.AddComponent<HarvestHit>();
    hit.SetAudio(content.Template(HIT_SOUND).PrototypeComponent<Audio>());
    harvester.SetHit(&hit);
    auto& swing = player.AddComponent<HarvestSwing>();
    swing.SetAnimator(&animator);
    swing.SetWindow(0.4f, 0.6f);
    swing.SetVolume(&volume);
    // No tag in the world is drawn over the character.
    player.AddComponent<engine::WorldKeepOut>().Box({0, 0.65f, 0}, {0.8f, 1.3f, 0.6f});
    player.AddComponent<Followable>();
    player.AddComponent<Movement>().SetBody(&body);
    return player;
}

void RegisterPlayerRecipes(ContentLibrary& content) { AddRecipe(content, PLAYER, BuildPlayer); }

}  // namespace Hatchvale::Content
