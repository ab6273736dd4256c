#pragma once
// A nest's production panel: a line for each resource its dragon makes, floating over the nest.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class UI_Accumulator;
class UI_CurrentAccumulationProvider;
}  // namespace Hatchvale

namespace Hatchvale::Content {

class ContentLibrary;

// The nest line template of each produced resource, read from the active scene's prototypes.
const UI_CurrentAccumulationProvider* NestLines(ContentLibrary& content);
// A nest's production panel floating over `anchor`, its lines from NestLines.
UI_Accumulator& BuildNestPanel(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& nest,
                               engine::SceneObject& anchor);

// Registers a nest line for each produced resource.
void RegisterNestPanelRecipes(ContentLibrary& content);

inline constexpr const char* NEST_LINE_PREFIX = "NestLine_";  // + resource

}  // namespace Hatchvale::Content
