#pragma once
// The recipes of what earned and paid resources look like on their way (one burst template per
// resource kind) and of the loose pickups that lie on the lands.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class ResourceType;
}

namespace Hatchvale::Content {

class ContentLibrary;

// A pooled burst in the colour of `kind` that flies between the strip and the world.
// A short pooled burst of sparks, played where a pickup was taken.
engine::SceneObject& BuildPickupSparkle(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildResourceParticle(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                           const ResourceType& kind);
// A gem, a key, or a bundle of `amount` units of a resource lying on a land.
engine::SceneObject& BuildGemPickup(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildKeyPickup(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildResourcePickup(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                         const ResourceType& kind, int amount);

// Registers the bursts of every kind the strip shows, the pickups and their sounds.
void RegisterPickupRecipes(ContentLibrary& content);

inline constexpr const char* RESOURCE_PARTICLE_PREFIX = "ResourceParticle_";
inline constexpr const char* GEM_PICKUP = "Gem";
inline constexpr const char* KEY_PICKUP = "Key";
inline constexpr const char* PICKUP_SUFFIX = "Pickup";  // "WoodPickup", "StonePickup" ...
inline constexpr const char* COLLECT_SOUND = "CollectSound";
inline constexpr const char* PICKUP_SOUND = "PickupSound";
// The sparkle left where a pickup was taken.
inline constexpr const char* PICKUP_SPARKLE = "PickupSparkle";
// What one resource pickup pays.
inline constexpr int RESOURCE_PICKUP_AMOUNT = 5;

}  // namespace Hatchvale::Content
