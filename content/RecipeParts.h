#pragma once
// What the recipes of the world share: the size of a map's cell and the pieces many objects are
// made of (a renderer, a box collider, a percentage animation with the setter it drives).
#include "content/AddRecipe.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class BoxCollider;
class Renderer;
class Scene;
}  // namespace engine

namespace Hatchvale {
class PercentageAnimation;
}

namespace Hatchvale::Content {

// The side of one cell of a map: a land, a filler or a patch of bare ground fills one.
inline constexpr float CELL_SIDE = 5.0f;
// How tall the solid parts are that the player walks round: a locked land's edge, the map's
// border, the trunk or stone of a harvestable.
inline constexpr float WALL_HEIGHT = 2.0f;

engine::Renderer& AddRenderer(ContentLibrary& content, engine::SceneObject& object, const char* mesh,
                              const char* material);
engine::BoxCollider& AddBox(engine::SceneObject& object, engine::Vec3 size, bool trigger, engine::Vec3 center = {});
// Something that stands on a land: found by the land's search through its one collider.
engine::SceneObject& BuildPlaceable(engine::Scene& scene, engine::SceneObject* parent, const char* name,
                                    engine::Vec3 size);

// A percentage animation on the game's clock, and the setter on `setterObject` that its value
// drives; the setter is given its target (a transform, an image) by the caller.
template <class Setter>
struct Animated {
    PercentageAnimation& percentage;
    Setter& setter;
};
PercentageAnimation& AddPercentage(ContentLibrary& content, engine::SceneObject& object);
template <class Setter>
Animated<Setter> AddAnimated(ContentLibrary& content, engine::SceneObject& object, engine::SceneObject& setterObject) {
    PercentageAnimation& percentage = AddPercentage(content, object);
    return {percentage, setterObject.AddComponent<Setter>()};
}

}  // namespace Hatchvale::Content
