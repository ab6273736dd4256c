#pragma once
// The small screen that hands over the day's key: a panel under the counters with the key, a line
// that says what it is for, and a button that closes it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildDailyKey(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

}  // namespace Hatchvale::Content
