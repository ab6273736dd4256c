#pragma once
// The recipes of the dragon screens: the evolutions screen with one entry per evolution line, the
// dragon book with a page per kind and its on-screen button, the report's unlocks grid, and the
// production lines of nest panels and book pages.
#include <string>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class UI_Accumulator;
class UI_CurrentAccumulationProvider;
class UI_UnlocksHolder;
}  // namespace Hatchvale

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildEvolutionsScreen(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildBookScreen(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
// The grid of every dragon kind, added to the report's visible part.
UI_UnlocksHolder& BuildUnlocksGrid(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& visuals);
// The nest line template of each produced resource, read from the active scene's prototypes.
const UI_CurrentAccumulationProvider* NestLines(ContentLibrary& content);
// A nest's production panel floating over `anchor`, its lines from NestLines.
UI_Accumulator& BuildNestPanel(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& nest,
                               engine::SceneObject& anchor);

// Registers the screens and every entry, page, cell and line template.
void RegisterScreenRecipes(ContentLibrary& content);

inline constexpr const char* EVOLUTIONS_SCREEN = "EvolutionsScreen";
inline constexpr const char* BOOK_SCREEN = "BookScreen";
inline constexpr const char* EVOLUTION_ENTRY_PREFIX = "EvolutionEntry_";  // + evolution line
inline constexpr const char* BOOK_PAGE_PREFIX = "BookPage_";              // + dragon kind
inline constexpr const char* UNLOCK_CELL_PREFIX = "UnlockCell_";          // + dragon kind
inline constexpr const char* NEST_LINE_PREFIX = "NestLine_";              // + resource
inline constexpr const char* BOOK_LINE_PREFIX = "BookLine_";              // + resource

}  // namespace Hatchvale::Content
