#pragma once
// The recipes of the upgrades: one building template per authored asset (Upgrades/<Name>.json
// makes "Upgrades_<Name>", which a layout's land can name among its contents), the card of a
// multiplier upgrade, and the panel that lists a building's cards while the player stands in it.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;
class UpgradesBuilding;

engine::SceneObject& BuildUpgradesBuilding(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                           const UpgradesBuilding& building);
engine::SceneObject& BuildUpgradeCard(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildUpgradesPanel(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
// The service that puts every upgrade back after the end-of-level wipe.
engine::SceneObject& BuildUpgradeManager(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

// Makes the catalog of upgrades and registers the buildings and the card.
void RegisterUpgradeRecipes(ContentLibrary& content);

inline constexpr const char* UPGRADES_PREFIX = "Upgrades_";
inline constexpr const char* UPGRADE_CARD = "UpgradeCard";

}  // namespace Hatchvale::Content
