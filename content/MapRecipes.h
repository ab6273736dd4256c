#pragma once
// A level's map, built from its layout: the grid of lands and of solid fillers between them, what
// stands on each land, the border round it and the ground below.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;
class MapLayout;
}  // namespace Hatchvale::Content
namespace Hatchvale {
class Theme;
}  // namespace Hatchvale
namespace Hatchvale::Content {

engine::SceneObject& BuildMap(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                              const MapLayout& layout, const Theme* theme = nullptr);
// The solid block that fills a cell of the map that is not a land.
engine::SceneObject& BuildFiller(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

// Registers the filler and one map per layout, named MAP_PREFIX + the layout's name.
void RegisterMapRecipes(ContentLibrary& content);

inline constexpr const char* FILLER = "Filler";
inline constexpr const char* MAP_PREFIX = "Map_";
// The material whose base texture a level's theme replaces.
inline constexpr const char* ENVIRONMENT_MATERIAL = "Environment_01";

}  // namespace Hatchvale::Content
