#pragma once
// The recipes of the screen's heads-up parts: the resource strip with its entries and gain
// labels, the gem and key counters, and the hint that shows how to steer.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class ResourceType;
}

namespace Hatchvale::Content {

class ContentLibrary;

// One entry of the strip: the kind's icon, its balance and the holder of its gain labels.
engine::SceneObject& BuildResourceEntry(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                        const ResourceType& kind);
// The floating "+amount" over an entry.
engine::SceneObject& BuildResourceGain(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
// The top of the screen: the strip, the gem and key counters, and the lookup that turns the
// strip's entries into the particles' counters.
engine::SceneObject& BuildResourceStrip(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
// The steering hint, gone at the first tap.
engine::SceneObject& BuildJoystickHint(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

// Registers the entry templates (one per kind the strip shows) and the gain label.
void RegisterHudRecipes(ContentLibrary& content);

inline constexpr const char* RESOURCE_ENTRY_PREFIX = "ResourceEntry_";
inline constexpr const char* RESOURCE_GAIN = "ResourceGain";

}  // namespace Hatchvale::Content
