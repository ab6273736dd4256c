#pragma once
// The player: a body, the harvester with its probe and swing, the animator, the movement.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildPlayer(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

void RegisterPlayerRecipes(ContentLibrary& content);

inline constexpr const char* PLAYER = "Player";

}  // namespace Hatchvale::Content
