#pragma once
// The evolutions screen: shown when a dragon is first unlocked, it lists every evolution line of
// the level as an entry with the baby and the adult it grows into.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildEvolutionsScreen(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

// Registers the screen and an entry for each evolution line.
void RegisterEvolutionsScreenRecipes(ContentLibrary& content);

inline constexpr const char* EVOLUTIONS_SCREEN = "EvolutionsScreen";
inline constexpr const char* EVOLUTION_ENTRY_PREFIX = "EvolutionEntry_";  // + evolution line

}  // namespace Hatchvale::Content
