#pragma once
// The report's unlocks grid: a cell for each dragon kind, dark until the kind is unlocked.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class UI_UnlocksHolder;
}

namespace Hatchvale::Content {

class ContentLibrary;

// The grid of every dragon kind, added to the report's visible part.
UI_UnlocksHolder& BuildUnlocksGrid(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& visuals);

// Registers a cell for each dragon kind.
void RegisterUnlocksGridRecipes(ContentLibrary& content);

inline constexpr const char* UNLOCK_CELL_PREFIX = "UnlockCell_";  // + dragon kind

}  // namespace Hatchvale::Content
