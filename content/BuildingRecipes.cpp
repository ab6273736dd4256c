/*
 * Builds the portal and the dragon book's building, and registers both builders under their names.
 * Each builder starts from BuildPlaceable, adds the component that gives the object its behaviour,
 * then its renderer and sparkles.
 */
#include "content/BuildingRecipes.h"

#include "content/Ambience.h"
#include "content/BuildingCore.h"
#include "content/ContentLibrary.h"
#include "content/MapRecipes.h"
#include "content/RecipeParts.h"
#include "engine/scene/Scene.h"
#include "game/flow/Portal.h"
#include "game/map/BookBuilding.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale::Content {

using engine::SceneObject;

SceneObject& BuildPortal(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& portal = BuildPlaceable(scene, parent, "Portal", {2, 2, 2});
    portal.AddComponent<Portal>();
    AddRenderer(content, portal, "Portal", "Portal");
    AddSparkles(scene, portal, {0, 0.6f, 0}, 0.7f, {0.6f, 1.0f, 1.0f, 0.9f});
    return portal;
}

SceneObject& BuildBookBuilding(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    // Walking onto the building opens the dragon book (it listens to the class-wide signals).
    SceneObject& building = BuildPlaceable(scene, parent, "BookBuilding", {2.5f, 2, 2.5f});
    auto& detector = building.AddComponent<HarvesterDetector>();
    // The detector has to exist before this line, since BookBuilding is handed a pointer to it.
    // Both sit on the same object.
    building.AddComponent<BookBuilding>().SetDetector(&detector);
    AddRenderer(content, building, "BookBuilding", ENVIRONMENT_MATERIAL);
    // The core is 1.4 wide in a footprint of 2.5, which leaves (2.5 - 1.4) / 2 = 0.55 on each side
    // where the player can stand inside the building.
    AddBuildingCore(scene, building);
    // The open book on the roof gives off a little magic.
    AddSparkles(scene, building, {0, 2.0f, -0.5f}, 0.35f, {1.0f, 0.92f, 0.55f, 0.9f});
    return building;
}

void RegisterBuildingRecipes(ContentLibrary& content) {
    AddRecipe(content, PORTAL, BuildPortal);
    AddRecipe(content, BOOK_BUILDING, BuildBookBuilding);
}

}  // namespace Hatchvale::Content
