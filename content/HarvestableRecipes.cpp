#include "content/HarvestableRecipes.h"

#include <string_view>

#include "content/ContentLibrary.h"
#include "content/MapRecipes.h"
#include "content/RecipeParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformEulerAnglesSetter.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/Harvest.h"
#include "game/harvest/HarvestAnimation.h"
#include "game/harvest/HarvestSettings.h"
#include "game/harvest/Harvestable.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/Placeable.h"

namespace Hatchvale::Content {

using engine::SceneObject;

SceneObject& BuildHarvestable(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const char* name,
                              const char* resource, const char* settings, const char* mesh) {
    const engine::AssetLibrary& assets = content.Assets();
    SceneObject& root = scene.CreateObject(name, parent);
    root.AddComponent<Placeable>();
    // As tall as the object, so it stays in reach however far a harvest sinks it.
    AddBox(root, {1.2f, 5, 1.2f}, true, {0, 2.5f, 0});
    SceneObject& visual = scene.CreateObject("Visual", &root);
    AddRenderer(content, visual, mesh, ENVIRONMENT_MATERIAL);
    // The trunk or the stone itself is solid: the player walks round it, not into it. It sits on
    // the visual, as the root's one collider is what the land's search finds.
    const float core = std::string_view(name) == "Tree" ? 0.5f : 0.8f;
    AddBox(visual, {core, WALL_HEIGHT, core}, false, {0, WALL_HEIGHT * 0.5f, 0});

    auto& harvestable = root.AddComponent<Harvestable>();
    harvestable.SetGainMinMax({0, 0});
    harvestable.SetScaleMinMax({0.9f, 1.15f});
    // Each hit's gain flies from the swing into the strip.
    auto& particles = root.AddComponent<ResourceParticlePlayer>();
    particles.SetProvider(content.ResourceParticles());
    harvestable.SetParticles(&particles);
    auto& animation = root.AddComponent<HarvestAnimation>();
    auto [sink, place] = AddAnimated<PercentageBasedTransformPositionSetter>(content, root, root);
    place.SetTransform(&root.GetTransform());
    place.SetWorld(true);
    auto& turn = visual.AddComponent<PercentageBasedTransformEulerAnglesSetter>();
    turn.SetTransform(&visual.GetTransform());
    auto [popup, scale] = AddAnimated<PercentageBasedTransformScaleSetter>(content, visual, visual);
    scale.SetTransform(&visual.GetTransform());
    animation.SetPercentage(&sink);
    animation.SetPositionSetter(&place);
    animation.SetAnglesSetter(&turn);
    animation.SetDurationCurve(assets.Find<DurationCurve>("HarvestSink"));
    animation.SetRotationFromTo(assets.Find<Vector3FromTo>("HarvestWobble"));
    animation.SetPopup(&popup, &scale);
    animation.SetScaleSettings(assets.Find<DurationCurve>("HarvestPop"), assets.Find<Vector3FromTo>("HarvestPopScale"));

    auto& harvest = root.AddComponent<Harvest>();
    harvest.SetHarvestable(&harvestable);
    harvest.SetAnimation(&animation);
    harvest.SetResource(assets.Find<ResourceType>(resource));
    harvest.SetData(assets.Find<HarvestSettings>(settings));
    return root;
}

void RegisterHarvestableRecipes(ContentLibrary& content) {
    // The template, the resource it pays, its harvest settings and its mesh.
    AddRecipe(content, TREE, BuildHarvestable, "Tree", "Wood", "Tree", "Tree");
    AddRecipe(content, ROCK, BuildHarvestable, "Rock", "Stone", "Rock", "Rock");
    AddRecipe(content, CRYSTAL, BuildHarvestable, "Crystal", "Crystal", "Crystal", "Crystal");
    AddRecipe(content, GOLD_VEIN, BuildHarvestable, "GoldVein", "Gold", "GoldVein", "GoldVein");
}

}  // namespace Hatchvale::Content
