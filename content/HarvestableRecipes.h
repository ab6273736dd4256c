#pragma once
// What the player harvests: trees, rocks, crystals and gold veins, each paying its resource when
// swung at, sinking a little with every hit and popping back up.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

// A harvestable `name` that pays `resource`, tuned by the harvest settings `settings` and drawn
// with `mesh`.
engine::SceneObject& BuildHarvestable(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                      const char* name, const char* resource, const char* settings, const char* mesh);

void RegisterHarvestableRecipes(ContentLibrary& content);

inline constexpr const char* TREE = "Tree";
inline constexpr const char* ROCK = "Rock";
inline constexpr const char* CRYSTAL = "Crystal";
inline constexpr const char* GOLD_VEIN = "GoldVein";

}  // namespace Hatchvale::Content
