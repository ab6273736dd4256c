#pragma once
// The price tags that float over what is for sale: one per resource a price may be in, and one
// for purchases priced in dragons.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildPriceTag(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                   const char* icon);

// Registers PRICE_TAG_PREFIX + the resource's name for every resource, and the dragons' tag.
void RegisterPriceTagRecipes(ContentLibrary& content);

inline constexpr const char* PRICE_TAG_PREFIX = "PriceTag_";
inline constexpr const char* DRAGONS_PRICE_TAG = "PriceTag_Dragons";
// How far a price tag keeps from the screen's edges, and from how far it fades out as it nears a
// counter of the HUD, in canvas units.
inline constexpr float TAG_MARGIN = 12;
inline constexpr float TAG_FADE = 36;

}  // namespace Hatchvale::Content
