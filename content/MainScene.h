#pragma once
// The one scene of the game, built once at start-up and never reloaded: the long-lived services
// and the camera.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

engine::SceneObject& BuildMainScene(engine::Scene& scene);

}  // namespace Hatchvale::Content
