#pragma once
// The one scene of the game, built once at start-up and never reloaded: the long-lived services,
// the screen-space user interface (the fader, the report) and the camera. The level flow builds
// each level's map into it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildMainScene(engine::Scene& scene, ContentLibrary& content);

}  // namespace Hatchvale::Content
