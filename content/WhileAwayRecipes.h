#pragma once
// The small screen that lists what the nests gathered while the game was closed: a panel low on
// the screen, under the player, its height following the lines it lists, and a button that
// closes it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class DailyKey;
}

namespace Hatchvale::Content {

class ContentLibrary;

// Shown after `daily`'s screen, when that one shows too.
engine::SceneObject& BuildWhileAway(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                    DailyKey* daily);

}  // namespace Hatchvale::Content
