#pragma once
// The template recipes: each builds one tree of scene objects from the content library's assets.
#include <vector>

#include "content/MapLayout.h"

namespace engine {
class Scene;
class SceneObject;
class Template;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

// What one land of a layout is: its kind, its price and what stands on it.
struct LandSpec {
    LandKind Kind = LandKind::Locked;
    LandPrice Price;
    std::vector<const engine::Template*> Contents;
};

engine::SceneObject& BuildLand(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                               const LandSpec& spec);
engine::SceneObject& BuildMap(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                              const MapLayout& layout);
engine::SceneObject& BuildFiller(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildPortal(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildBookBuilding(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildPriceTag(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                   const char* icon);
engine::SceneObject& BuildSound(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                const char* clip, float volume);
// A tree, rock, crystal or gold vein that pays `resource` when swung at.
engine::SceneObject& BuildHarvestable(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                      const char* name, const char* resource, const char* settings, const char* mesh);
// The player: a body, the harvester with its probe and swing, the animator, the movement.
engine::SceneObject& BuildPlayer(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildFader(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildReport(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

// Registers every recipe above under its template name.
void RegisterRecipes(ContentLibrary& content);

// The templates' names.
inline constexpr const char* LAND = "Land";
inline constexpr const char* STARTING_LAND = "StartingLand";
inline constexpr const char* INSTANT_LAND = "InstantLand";
inline constexpr const char* FILLER = "Filler";
inline constexpr const char* PORTAL = "Portal";
inline constexpr const char* BOOK_BUILDING = "BookBuilding";
inline constexpr const char* UNLOCK_SOUND = "UnlockSound";
inline constexpr const char* REPORT_SOUND = "ReportSound";
inline constexpr const char* FADER = "Fader";
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* TREE = "Tree";
inline constexpr const char* ROCK = "Rock";
inline constexpr const char* CRYSTAL = "Crystal";
inline constexpr const char* GOLD_VEIN = "GoldVein";
inline constexpr const char* REPORT = "Report";
inline constexpr const char* PRICE_TAG_PREFIX = "PriceTag_";
// How far a price tag keeps from the screen's edges, and from how far it fades out as it nears a
// counter of the HUD, in canvas units.
inline constexpr float TAG_MARGIN = 12;
inline constexpr float TAG_FADE = 36;
inline constexpr const char* DRAGONS_PRICE_TAG = "PriceTag_Dragons";
inline constexpr const char* MAP_PREFIX = "Map_";

// The material whose base texture a level's theme replaces.
inline constexpr const char* ENVIRONMENT_MATERIAL = "Environment_01";

}  // namespace Hatchvale::Content
