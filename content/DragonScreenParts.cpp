/*
 * Builds the pieces that dragon screens are put together from: pictures with a locked and an
 * unlocked side, the shaded panel, list columns, resource lines and buttons. The builders create
 * objects under a parent the caller supplies and hand back the components or objects it still has
 * to fill or switch. AddDragonPopUp goes a step further and wires the picture and its scale
 * animation into an UnlockLook.
 */
#include "content/DragonScreenParts.h"

#include "content/UiParts.h"
#include "content/looks/DragonPortraits.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dragons/DragonType.h"
#include "game/economy/ResourceType.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UnlockLook.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Rgba SHADE{0.04f, 0.06f, 0.1f, 0.8f};
constexpr Rgba PANEL{0.13f, 0.16f, 0.22f, 0.97f};

// One side of a dragon's picture: the portrait over the upper part, a caption below it.
SceneObject& LookSide(engine::Scene& scene, SceneObject& parent, const char* name, const char* pictureName,
                      const std::string& portrait, Rgba pictureColor, const char* captionName, std::string_view caption,
                      int captionSize, Rgba captionColor) {
    // Both sides fill the same parent and so lie over each other; showing one at a time is left to
    // whoever holds the pair.
    SceneObject& side = scene.CreateObject(name, &parent);
    UiFill(side);
    SceneObject& picture = scene.CreateObject(pictureName, &side);
    // The anchors give the portrait the middle 70% of the width and the height from 25% to 98%.
    // The caption's box reaches up to 30%, so the two share a thin band.
    UiRect(picture, {0.5f, 1}, {0.5f, 1}, {0, 0}).Anchors({0.15f, 0.25f}, {0.85f, 0.98f});
    UiPicture(picture, portrait, pictureColor).PreserveAspect(true);
    SceneObject& label = scene.CreateObject(captionName, &side);
    UiRect(label, {0, 0}, {1, 0.3f}, {0, 0});
    UiLabel(label, caption, captionSize, captionColor);
    return side;
}

}  // namespace

// Both sides use one portrait and differ only in tint and caption, so the silhouette always
// matches the dragon it hides. A null kind takes the egg's portrait and "?" as its unlocked name.
DragonLook BuildDragonLook(engine::Scene& scene, SceneObject& parent, const DragonType* kind, int nameSize) {
    const std::string name = kind ? kind->Name() : std::string("?");
    const std::string portrait = PortraitName(kind ? kind->Name() : "Egg");
    SceneObject& locked = LookSide(scene, parent, "Locked", "Shape", portrait, DRAGON_SILHOUETTE, "Mark", "???",
                                   nameSize, {0.6f, 0.62f, 0.7f, 1});
    SceneObject& unlocked =
        LookSide(scene, parent, "Unlocked", "Picture", portrait, UI_WHITE, "Name", name, nameSize, UI_GOLD);
    return {&locked, &unlocked};
}

void AddDragonPopUp(ContentLibrary& content, engine::Scene& scene, SceneObject& object, UnlockLook& look,
                    const DragonType* kind, int nameSize) {
    const DragonLook pictures = BuildDragonLook(scene, object, kind, nameSize);
    auto [percentage, setter] = AddAnimated<PercentageBasedTransformScaleSetter>(content, object, object);
    // The scale acts on the whole object, so both pictures and anything else under it grow
    // together.
    setter.SetTransform(&object.GetTransform());
    look.SetLocked(pictures.locked);
    look.SetUnlocked(pictures.unlocked);
    look.SetPercentage(&percentage);
    look.SetSetter(&setter);
    look.SetDurationCurve(content.PopUpCurve());
    look.SetFromTo(content.PopUpScale());
}

// The shade fills the root while the panel hangs inside the safe room, so the dark reaches the
// screen's edges even where the panel may not. Both take the same `blocking` flag: a blocking
// panel over a shade that lets touches through would still swallow those that land on it.
ScreenPanel BuildScreenPanel(engine::Scene& scene, SceneObject& root, Vec2 around, Vec2 least, Vec2 most, bool blocking,
                             std::string_view title, float titleTop, float counterTop) {
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    UiPicture(visuals, "White", SHADE, blocking);
    SceneObject& panel = scene.CreateObject("Panel", &UiSafeRoom(scene, visuals));
    UiRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, around);
    UiPicture(panel, "PriceTag", PANEL, blocking);
    engine::PanelFit& fit = UiFitPanel(panel, around, least, most);
    SceneObject& heading = scene.CreateObject("Title", &panel);
    UiRect(heading, {0, 1}, {1, 1}, {0, 60}, {0, -titleTop});
    UiLabel(heading, title, 44, UI_GOLD);
    SceneObject& counter = scene.CreateObject("Counter", &panel);
    UiRect(counter, {0, 1}, {1, 1}, {0, 36}, {0, -counterTop});
    // The counter's text is a placeholder until the screen writes the real numbers. The fit is
    // returned so that the caller can give it the list that makes the panel grow.
    return {visuals, panel, UiLabel(counter, "0/0 Dragons Unlocked", 26), fit};
}

engine::RectTransform& HangFromTop(SceneObject& object, Vec2 size, float top) {
    auto& rect = UiRect(object, {0.5f, 1}, {0.5f, 1}, size, {0, -top});
    // With the pivot on the top edge, the offset measures to that edge whatever the height: a top
    // of 100 and a height of 50 cover 100 to 150 below the parent's top.
    rect.Pivot({0.5f, 1});
    return rect;
}

engine::Text& AddIconAndAmount(engine::Scene& scene, SceneObject& line, const std::string& resource, float iconSide,
                               float iconX, float amountLeft, int fontSize) {
    SceneObject& icon = scene.CreateObject("Icon", &line);
    UiRect(icon, {0, 0.5f}, {0, 0.5f}, {iconSide, iconSide}, {iconX, 0});
    UiPicture(icon, resource, UI_WHITE);
    SceneObject& amount = scene.CreateObject("Amount", &line);
    UiRect(amount, {0, 0}, {1, 1}, {-amountLeft, 0}, {amountLeft / 2, 0});
    return UiLabel(amount, "", fontSize, UI_WHITE, engine::TextAlignment::MiddleLeft);
}

engine::GridLayoutGroup& AddColumn(SceneObject& object, Vec2 cell, float spacing) {
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize(cell);
    // One column has no sideways gap to set. Three cells 80 high with a spacing of 10 take 260.
    grid.Spacing({0, spacing});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(1);
    return grid;
}

UI_Button& ScreenButton(ContentLibrary& content, engine::Scene& scene, SceneObject& parent, const char* name,
                        std::string_view caption, Vec2 anchor, Vec2 size, Vec2 position, Rgba color) {
    // The button's own caption is left empty because the larger label added below stands in for
    // it.
    UI_Button& button = UiButton(content, scene, parent, name, anchor, size, position, "Button", color, {}, nullptr);
    SceneObject& label = scene.CreateObject("Caption", &button.Object());
    UiFill(label);
    UiLabel(label, caption, 36);
    return button;
}

// This list and the next are references to the library's own, not copies, and can be handed to
// ProviderOf as its keys.
const std::vector<const DragonType*>& DragonKinds(ContentLibrary& content) {
    return content.Assets().Folder<DragonType>("Dragons");
}

const std::vector<const ResourceType*>& ResourceKinds(ContentLibrary& content) {
    return content.Assets().Folder<ResourceType>("Resources");
}

}  // namespace Hatchvale::Content
