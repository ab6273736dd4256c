/*
 * Builds the floating panel that shows a nest's store, in two separate stages.
 * RegisterNestPanelRecipes registers a line template for each resource kind except the
 * unlocked-lands one, named by prefix and resource. BuildNestPanel creates a world-space canvas
 * over an anchor and gives its UI_Accumulator the provider from NestLines, which looks the
 * templates up by the same prefix. The panel gets its size, column and provider here, but no line
 * objects of its own.
 */
#include "content/NestPanelRecipes.h"

#include <functional>
#include <string>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/PriceTagRecipes.h"
#include "content/DragonScreenParts.h"
#include "content/HudRecipes.h"
#include "content/UiParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldPanel.h"
#include "game/animation/Vector3FromTo.h"
#include "game/economy/ResourceType.h"
#include "game/ui/UI_Accumulator.h"
#include "game/ui/UI_CurrentAccumulation.h"
#include "game/ui/UI_CurrentAccumulationProvider.h"
#include "game/ui/UI_ResourceGain.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec2;

namespace {

// The panel's size and its column cells both come from this, so they change together.
constexpr Vec2 NEST_LINE{150, 48};

// A resource's store in the nest, with the "+amount" labels that rise from it.
SceneObject& BuildNestLine(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                           const ResourceType& kind) {
    const std::string& name = kind.engine::DataAsset::Name();
    SceneObject& root = scene.CreateObject(NEST_LINE_PREFIX + name, parent);
    UiRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, NEST_LINE);
    auto& line = root.AddComponent<UI_CurrentAccumulation>();
    line.Limit(32);
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    UiPicture(visuals, "PriceTag", {0.1f, 0.12f, 0.16f, 0.85f});
    line.SetText(&AddIconAndAmount(scene, visuals, name, 36, 26, 52, 26));
    SceneObject& gains = scene.CreateObject("Gains", &root);
    line.SetHolder(&UiFill(gains));
    line.SetGain(content.Template(RESOURCE_GAIN).PrototypeComponent<UI_ResourceGain>());
    line.SetFromTo(content.Assets().Find<Vector3FromTo>("ResourceGainPath"));
    return root;
}

}  // namespace

const UI_CurrentAccumulationProvider* NestLines(ContentLibrary& content) {
    return ProviderOf<UI_CurrentAccumulationProvider, UI_CurrentAccumulation>(content, "NestLines",
                                                                              ResourceKinds(content), NEST_LINE_PREFIX);
}

UI_Accumulator& BuildNestPanel(ContentLibrary& content, engine::Scene& scene, SceneObject& nest, SceneObject& anchor) {
    SceneObject& panel = scene.CreateObject("NestPanel", &nest);
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.Mode(engine::RenderMode::WorldSpace);
    panel.AddComponent<engine::CanvasScaler>();
    // Room for two lines and the gap between them: 150 wide and 2 * 48 + 6 = 102 high. The 6 has
    // to match the spacing given to AddColumn below.
    UiRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {NEST_LINE.x, 2 * NEST_LINE.y + 6});
    auto& placed = panel.AddComponent<engine::WorldPanel>();
    placed.Target(&anchor);
    placed.KeepClear(TAG_FADE);  // never over a counter, a button or the player
    AddColumn(panel, NEST_LINE, 6);
    auto& accumulator = panel.AddComponent<UI_Accumulator>();
    // The world panel already keeps the canvas square to the screen.
    accumulator.SetLookAt(false);
    accumulator.SetProvider(NestLines(content));
    return accumulator;
}

void RegisterNestPanelRecipes(ContentLibrary& content) {
    for (const ResourceType* kind : ResourceKinds(content)) {
        if (kind == content.UnlockedLands()) continue;
        // std::cref hands the asset on by reference, so it must outlive the recipe. The name
        // repeats the one BuildNestLine gives its root, such as NestLine_Wood.
        AddRecipe(content, NEST_LINE_PREFIX + kind->engine::DataAsset::Name(), BuildNestLine, std::cref(*kind));
    }
}

}  // namespace Hatchvale::Content
