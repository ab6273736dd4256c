#pragma once
// What the dragon screens share: a dragon's picture that pops up when it is first
// unlocked, the shaded panel of a screen, its single-column lists, its buttons, and the providers
// that hand a list the templates of its entries.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/RecipeParts.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"

namespace engine {
class GridLayoutGroup;
class PanelFit;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace Hatchvale {
class DragonType;
class ResourceType;
class UI_Button;
class UnlockLook;
}  // namespace Hatchvale

namespace Hatchvale::Content {

// The face of a page's line, of an evolution's slot and of an unlock cell.
inline constexpr engine::Rgba DRAGON_SLOT{0.2f, 0.24f, 0.32f, 1};

// The tint of a picture whose kind is not raised yet: its dark silhouette.
inline constexpr engine::Rgba DRAGON_SILHOUETTE{0.07f, 0.08f, 0.1f, 1};

// A dragon's picture: its kind drawn from its model when unlocked, the model's dark silhouette
// with "???" for its name when not. A null kind is drawn as an egg.
struct DragonLook {
    engine::SceneObject* locked;
    engine::SceneObject* unlocked;
};
DragonLook BuildDragonLook(engine::Scene& scene, engine::SceneObject& parent, const DragonType* kind, int nameSize);

// Gives `look` (an evolution's slot or an unlock cell on `object`) the dragon's picture and the
// pop-up scale it plays when the dragon is first unlocked.
void AddDragonPopUp(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& object, UnlockLook& look,
                    const DragonType* kind, int nameSize);

// The part of a dragon screen under `root` that shows while it is open: a dark shade over the
// game, the panel in the screen's safe area, its title, and the count of dragons unlocked that the
// screen keeps current. The panel is `around` plus any list its fit is given, between `least` and
// `most`. A blocking shade keeps touches off the game; the book's does not, since walking away
// from the book building is what closes it.
struct ScreenPanel {
    engine::SceneObject& visuals;
    engine::SceneObject& panel;
    engine::Text& counter;
    engine::PanelFit& fit;
};
ScreenPanel BuildScreenPanel(engine::Scene& scene, engine::SceneObject& root, engine::Vec2 around, engine::Vec2 least,
                             engine::Vec2 most, bool blocking, std::string_view title, float titleTop,
                             float counterTop);

// A rectangle of `size` hung from the middle of its parent's top edge, `top` below it.
engine::RectTransform& HangFromTop(engine::SceneObject& object, engine::Vec2 size, float top);

// A resource's icon at the left of a line and its amount beside it, from `amountLeft` to the
// line's right edge; the amount's text is returned for the line to keep current.
engine::Text& AddIconAndAmount(engine::Scene& scene, engine::SceneObject& line, const std::string& resource,
                               float iconSide, float iconX, float amountLeft, int fontSize);

// Lays the children of `object` out one under the other, each `cell` in size.
engine::GridLayoutGroup& AddColumn(engine::SceneObject& object, engine::Vec2 cell, float spacing);

// A button of the dragon screens: the game's button with a caption a size larger than elsewhere.
UI_Button& ScreenButton(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& parent, const char* name,
                        std::string_view caption, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position,
                        engine::Rgba color);

const std::vector<const DragonType*>& DragonKinds(ContentLibrary& content);
const std::vector<const ResourceType*>& ResourceKinds(ContentLibrary& content);

// A provider kept by the library under `name`, refilled at every build: a group for each key
// whose template `prefix` + key name exists, its value the `Value` of that template's prototype
// in the scene being built.
template <class Provider, class Value, class Key>
const Provider* ProviderOf(ContentLibrary& content, const std::string& name, const std::vector<const Key*>& keys,
                           const char* prefix) {
    std::vector<typename Provider::Group> groups;
    for (const Key* key : keys) {
        const engine::Template* made = content.Templates().Find(prefix + key->engine::DataAsset::Name());
        if (!made) continue;
        typename Provider::Group group;
        group.Key = key;
        group.Value = made->template PrototypeComponent<Value>();
        groups.push_back(group);
    }
    Provider& kept = content.Kept<Provider>(name);
    kept.Groups(std::move(groups));
    return &kept;
}

}  // namespace Hatchvale::Content
