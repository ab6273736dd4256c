/*
 * Builds a price tag as a root that holds the logic and a Visuals child that holds the background,
 * icon and number. UI_Buy on the root is handed each of these parts once they exist, along with an
 * animation that scales only the child. Registration adds one recipe per resource and one for
 * dragons, differing in key and icon.
 */
#include "content/PriceTagRecipes.h"

#include <string>

#include "content/ContentLibrary.h"
#include "content/RecipeParts.h"
#include "content/UiParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/economy/ResourceType.h"
#include "game/ui/UI_Buy.h"
#include "game/ui/UI_BuyAnimation.h"
#include "game/ui/UI_DefaultIntLabel.h"

namespace Hatchvale::Content {

using engine::SceneObject;

SceneObject& BuildPriceTag(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const char* icon) {
    SceneObject& root = scene.CreateObject("PriceTag", parent);
    UiRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 64});
    auto& buy = root.AddComponent<UI_Buy>();
    buy.Limit(64);

    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    auto& background = visuals.AddComponent<engine::Image>();
    background.Sprite("PriceTag");
    background.Color({0.1f, 0.12f, 0.16f, 0.85f});
    background.RaycastTarget(false);

    SceneObject& iconObject = scene.CreateObject("Icon", &visuals);
    UiRect(iconObject, {0, 0.5f}, {0, 0.5f}, {44, 44}, {30, 0});
    auto& iconImage = iconObject.AddComponent<engine::Image>();
    iconImage.Sprite(icon);
    iconImage.RaycastTarget(false);

    SceneObject& labelObject = scene.CreateObject("Price", &visuals);
    // The label stretches over its parent less 56 units and shifts right by 28. In a tag 140 wide,
    // with centred pivots, it spans 56 to 140, clear of the icon's 8 to 52.
    UiRect(labelObject, {0, 0}, {1, 1}, {-56, 0}, {28, 0});
    auto& text = UiLabel(labelObject, "", 30, {1, 1, 1, 1});
    auto& label = labelObject.AddComponent<UI_DefaultIntLabel>();
    label.SetText(&text);

    // The percentage lands on the root and the setter on the visuals. Both names are references,
    // so the addresses taken below are those of the components themselves.
    auto [percentage, setter] = AddAnimated<PercentageBasedTransformScaleSetter>(content, root, visuals);
    setter.SetTransform(&visuals.GetTransform());
    auto& animation = root.AddComponent<UI_BuyAnimation>();
    animation.SetPercentage(&percentage);
    animation.SetSetter(&setter);
    animation.SetDurationCurve(content.PriceTagCurve());
    animation.SetFromTo(content.PriceTagScale());

    buy.SetLabel(&label);
    buy.SetVisuals(&visuals);
    buy.SetIcon(&iconObject.GetTransform());
    buy.SetAnimation(&animation);
    return root;
}

void RegisterPriceTagRecipes(ContentLibrary& content) {
    AddRecipe(content, DRAGONS_PRICE_TAG, BuildPriceTag, "Dragon");
    for (const ResourceType* resource : content.Assets().Folder<ResourceType>("Resources")) {
        // The name serves as both key suffix and sprite: "Wood" gives "PriceTag_Wood" with the
        // sprite "Wood".
        const std::string icon = resource->engine::DataAsset::Name();
        AddRecipe(content, PRICE_TAG_PREFIX + icon,
                  [icon](ContentLibrary& c, engine::Scene& s, SceneObject* p) -> SceneObject& {
                      // The lambda owns a copy of the name, so this pointer stays valid whenever
                      // the recipe runs, long after the loop's string is gone.
                      return BuildPriceTag(c, s, p, icon.c_str());
                  });
    }
}

}  // namespace Hatchvale::Content
