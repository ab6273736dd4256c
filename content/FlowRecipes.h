#pragma once
// What the screen shows between one level and the next: the fade that covers the change, and
// the report of a finished level with its continue button.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildFader(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildReport(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

void RegisterFlowRecipes(ContentLibrary& content);

inline constexpr const char* FADER = "Fader";
inline constexpr const char* REPORT = "Report";

}  // namespace Hatchvale::Content
