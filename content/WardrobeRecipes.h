#pragma once
// The wardrobe: a card for every skin of the skin folder (its colours, name, caption, gem price and
// the button that buys, wears or takes it off), the HUD button that opens it beside the gear, and
// the report's button that opens it too.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class UI_Wardrobe;
}

namespace Hatchvale::Content {

class ContentLibrary;

UI_Wardrobe& BuildWardrobe(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildWardrobeButton(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                         UI_Wardrobe& wardrobe);
// On the report's `visuals`, under its continue button (a child of it, so it shows with it).
void BuildReportWardrobeButton(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& visuals,
                               UI_Wardrobe& wardrobe);

}  // namespace Hatchvale::Content
