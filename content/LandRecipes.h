#pragma once
// The lands of a map: a land for sale with its edge, its pay pads and its price tag, and the look
// it pops up into once bought.
#include "content/MapLayout.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildLand(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                               const LayoutLand& land);

// Registers a land of each kind, unpriced.
void RegisterLandRecipes(ContentLibrary& content);

inline constexpr const char* LAND = "Land";
inline constexpr const char* STARTING_LAND = "StartingLand";
inline constexpr const char* INSTANT_LAND = "InstantLand";

}  // namespace Hatchvale::Content
