/*
 * Builds an exchange station from its settings and registers one recipe per asset of the folder.
 * The station's root carries the trigger, the detector and the Exchanger; children hold the mesh,
 * the point for spent resources and the panel that shows the rate. The builder makes these parts
 * first and then hands them to the Exchanger together with the authored rate, so the trading
 * itself happens in that component and not here.
 */
#include "content/ExchangerRecipes.h"

#include <functional>
#include <string>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/PriceTagRecipes.h"
#include "content/ExchangerSettings.h"
#include "content/Recipes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldPanel.h"
#include "game/economy/Exchanger.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/Placeable.h"
#include "game/player/HarvesterDetector.h"
#include "game/ui/UI_Exchanger.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 STATION{2.4f, 2, 2.4f};  // the volume the player steps into
// Measured from the station's root, so the panel's anchor is 1.3 above the top of the 2 high
// trigger.
constexpr float PANEL_HEIGHT = 3.3f;
constexpr Vec2 PANEL{230, 64};

// Adds a new RectTransform, so call it once per object. With equal anchors `size` is the size
// itself; with differing ones it is added to the span between them.
engine::RectTransform& Rect(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position = {}) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Anchors(anchorMin, anchorMax);
    rect.SizeDelta(size);
    rect.AnchoredPosition(position);
    return rect;
}

// `x` counts from the middle of the parent's left edge, as it does in Number, so the panel's parts
// are placed along one line by their x alone.
void Icon(engine::Scene& scene, SceneObject& parent, const char* name, const std::string& sprite, float x) {
    SceneObject& icon = scene.CreateObject(name, &parent);
    Rect(icon, {0, 0.5f}, {0, 0.5f}, {40, 40}, {x, 0});
    auto& image = icon.AddComponent<engine::Image>();
    image.Sprite(sprite);
    image.RaycastTarget(false);
}

// Leaves the text unset and returns it, so that the caller either fills it at once, as for the
// arrow, or hands it to the component that will.
engine::Text& Number(engine::Scene& scene, SceneObject& parent, const char* name, float x, float width) {
    SceneObject& object = scene.CreateObject(name, &parent);
    Rect(object, {0, 0.5f}, {0, 0.5f}, {width, 50}, {x, 0});
    auto& text = object.AddComponent<engine::Text>();
    text.FontSize(30);
    text.Color({1, 1, 1, 1});
    text.Alignment(engine::TextAlignment::MiddleCenter);
    text.RaycastTarget(false);
    return text;
}

// "10 [stone] > 1 [gold]" over the station, drawn square to the screen.
UI_Exchanger& BuildPanel(engine::Scene& scene, SceneObject& root, const ExchangerSettings& settings) {
    // The world panel follows this empty object rather than the root, which puts the strip above
    // the station and keeps it there when the station is moved.
    SceneObject& anchor = scene.CreateObject("PanelAnchor", &root);
    anchor.GetTransform().LocalPosition({0, PANEL_HEIGHT, 0});
    SceneObject& panel = scene.CreateObject("ExchangerPanel", &root);
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.Mode(engine::RenderMode::WorldSpace);
    panel.AddComponent<engine::CanvasScaler>();
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, PANEL);
    auto& placed = panel.AddComponent<engine::WorldPanel>();
    placed.Target(&anchor);
    placed.KeepClear(TAG_FADE);  // never over a counter, a button or the player
    auto& background = panel.AddComponent<engine::Image>();
    background.Sprite("PriceTag");
    background.Color({0.1f, 0.12f, 0.16f, 0.85f});
    background.RaycastTarget(false);

    auto& ui = panel.AddComponent<UI_Exchanger>();
    ui.SetRequired(&Number(scene, panel, "Required", 36, 56));
    // The sprite goes by the resource asset's name; a setting without a resource gets the plain
    // "White" sprite, so the null pointer is not followed.
    Icon(scene, panel, "FromIcon", settings.From ? settings.From->engine::DataAsset::Name() : "White", 86);
    Number(scene, panel, "Arrow", 115, 30).Value(">");
    ui.SetGain(&Number(scene, panel, "Gain", 154, 50));
    Icon(scene, panel, "ToIcon", settings.To ? settings.To->engine::DataAsset::Name() : "White", 200);
    // The world panel keeps the canvas square to the screen already.
    ui.SetLookAt(false);
    return ui;
}

}  // namespace

SceneObject& BuildExchanger(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                            const ExchangerSettings& settings) {
    SceneObject& root = scene.CreateObject(EXCHANGER_PREFIX + settings.engine::DataAsset::Name(), parent);
    root.AddComponent<Placeable>();
    // The player stands in the station to trade: its whole volume is the detector's trigger.
    auto& box = root.AddComponent<engine::BoxCollider>(STATION);
    // A trigger reports the player without blocking the way, so the station can be stepped into.
    box.IsTrigger(true);
    // Raised by half its height: 2 * 0.5 = 1, so the box reaches from 0 to 2 above the root
    // instead of sinking halfway below it.
    box.Center({0, STATION.y * 0.5f, 0});
    auto& detector = root.AddComponent<HarvesterDetector>();

    SceneObject& look = scene.CreateObject("Look", &root);
    auto& renderer = look.AddComponent<engine::Renderer>();
    renderer.Mesh("Exchanger");
    renderer.SharedMaterial(content.Material(ENVIRONMENT_MATERIAL));

    // Gains fly from the player into the strip; what is spent flies from the strip to the station.
    auto& gains = root.AddComponent<ResourceParticlePlayer>();
    gains.SetProvider(content.ResourceParticles());
    // The second particle player needs an object of its own, as the root already carries the one
    // for gains; this also gives the spent resources their own point, 0.9 up and 0.35 along z.
    SceneObject& intake = scene.CreateObject("Intake", &root);
    intake.GetTransform().LocalPosition({0, 0.9f, 0.35f});
    auto& spent = intake.AddComponent<ResourceParticlePlayer>();
    spent.SetProvider(content.ResourceParticles());

    auto& exchanger = root.AddComponent<Exchanger>();
    exchanger.SetDetector(&detector);
    exchanger.SetPlayer(&gains);
    exchanger.SetFromIndicatorPlayer(&spent);
    // The panel takes only its icons from the settings. The required and gained amounts are not
    // written into its texts here; they go to the exchanger below.
    exchanger.SetUI(&BuildPanel(scene, root, settings));
    exchanger.SetFrom(settings.From);
    exchanger.SetTo(settings.To);
    exchanger.SetRequired(settings.Required);
    exchanger.SetGain(settings.Gain);
    return root;
}

void RegisterExchangerRecipes(ContentLibrary& content) {
    // An empty folder registers nothing. Each recipe refers to its settings through std::cref, so
    // the assets must outlive the recipes.
    for (const ExchangerSettings* settings : content.Assets().Folder<ExchangerSettings>(EXCHANGERS_FOLDER))
        AddRecipe(content, EXCHANGER_PREFIX + settings->engine::DataAsset::Name(), BuildExchanger,
                  std::cref(*settings));
}

}  // namespace Hatchvale::Content
