#pragma once
// The buildings that stand on a land for the player to walk into: the portal to the next level
// and the building that opens the dragon book.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

engine::SceneObject& BuildPortal(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildBookBuilding(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

void RegisterBuildingRecipes(ContentLibrary& content);

inline constexpr const char* PORTAL = "Portal";
inline constexpr const char* BOOK_BUILDING = "BookBuilding";

}  // namespace Hatchvale::Content
