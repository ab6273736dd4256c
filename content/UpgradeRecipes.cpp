#include "content/UpgradeRecipes.h"

#include <functional>
#include <string>

#include "content/AddRecipe.h"
#include "content/Ambience.h"
#include "content/ContentLibrary.h"
#include "content/UiParts.h"
#include "content/UpgradeCatalog.h"
#include "content/BuildingCore.h"
#include "content/UpgradesBuilding.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "content/Recipes.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/Upgrades.h"
#include "game/map/Placeable.h"
#include "game/player/HarvesterDetector.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_ResourceMultiplierUpgrade.h"
#include "game/ui/UI_Upgrades.h"
#include "game/ui/UI_UpgradesHolder.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;

namespace {
constexpr Vec2 CARD{480, 116};
constexpr int CARDS = 4;  // the most a building sells
constexpr float CARD_GAP = 10;
constexpr float CARDS_TOP = 72;  // below the title and the close button
// The room the HUD leaves the panel: below the button column on the right of a phone held
// upright; beside the player and below the resource strip and goal on one held sideways.
constexpr float BELOW_BUTTONS = 488;
constexpr float BELOW_STRIP = 228;
constexpr float BESIDE_PLAYER = 60;
// A card that can be bought glows green; one that cannot is greyed.
constexpr Rgba BUY_FORE{0.35f, 0.75f, 0.35f, 1}, BUY_BACK{0.14f, 0.2f, 0.16f, 0.95f};
constexpr Rgba WAIT_FORE{0.42f, 0.42f, 0.45f, 1}, WAIT_BACK{0.12f, 0.12f, 0.14f, 0.9f};
}  // namespace

SceneObject& BuildUpgradesBuilding(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                   const UpgradesBuilding& asset) {
    SceneObject& building = scene.CreateObject(UPGRADES_PREFIX + asset.Name(), parent);
    building.AddComponent<Placeable>();
    auto& box = building.AddComponent<engine::BoxCollider>(engine::Vec3{2.5f, 2, 2.5f});
    box.IsTrigger(true);
    box.Center({0, 1, 0});
    auto& detector = building.AddComponent<HarvesterDetector>();
    auto& upgrades = building.AddComponent<Upgrades>();
    upgrades.SetDetector(&detector);
    upgrades.SetUpgrades(content.UpgradeList().Of(asset));
    auto& renderer = building.AddComponent<engine::Renderer>();
    renderer.Mesh("UpgradesBuilding");
    renderer.SharedMaterial(content.Material(ENVIRONMENT_MATERIAL));
    AddBuildingCore(scene, building);
    AddChimneySmoke(scene, building, {0.625f, 2.15f, 0.475f});  // the chimney's top
    return building;
}

SceneObject& BuildUpgradeCard(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(UPGRADE_CARD, parent);
    UiRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, CARD);
    auto& card = root.AddComponent<UI_ResourceMultiplierUpgrade>();
    card.Limit(CARDS);
    auto& back = UiPicture(root, "PriceTag", WAIT_BACK);

    SceneObject& icon = scene.CreateObject("Icon", &root);
    UiRect(icon, {0, 0.5f}, {0, 0.5f}, {64, 64}, {48, 0});
    auto& upgraded = UiPicture(icon, "Wood");
    // What it raises, and by how much, between the icon and the buy button.
    SceneObject& title = scene.CreateObject("Title", &root);
    UiRect(title, {0, 1}, {0, 1}, {245, 44}, {212, -34});
    auto& titleText = UiLabel(title, "", 26, UI_GOLD, engine::TextAlignment::MiddleLeft);
    SceneObject& description = scene.CreateObject("Description", &root);
    UiRect(description, {0, 0}, {0, 0}, {245, 44}, {212, 36});
    auto& descriptionText = UiLabel(description, "", 28, UI_WHITE, engine::TextAlignment::MiddleLeft);

    UI_Button& buy =
        UiButton(content, scene, root, "Buy", {1, 0.5f}, {130, 84}, {-78, 0}, "Button", UI_WHITE, "", nullptr);
    auto& fore = *buy.Object().GetComponent<engine::Image>();
    SceneObject& paid = scene.CreateObject("Paid", &buy.Object());
    UiRect(paid, {0, 0.5f}, {0, 0.5f}, {36, 36}, {26, 0});
    auto& paidIcon = UiPicture(paid, "Wood");
    SceneObject& cost = scene.CreateObject("Cost", &buy.Object());
    UiRect(cost, {0, 0}, {1, 1}, {-44, 0}, {22, 0});
    auto& costText = UiLabel(cost, "", 30);

    card.SetTexts(&costText, &descriptionText);
    card.SetTitle(&titleText);
    card.SetIcons(&upgraded, &paidIcon);
    card.SetBuy(&buy);
    card.SetImages(&fore, &back);
    card.SetActivateColors(BUY_FORE, BUY_BACK);
    card.SetDeactivateColors(WAIT_FORE, WAIT_BACK);
    return root;
}

SceneObject& BuildUpgradesPanel(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("UpgradesPanel", parent);
    UiFill(root);
    auto& panel = root.AddComponent<UI_Upgrades>();
    // The world goes on round the panel, so it keeps to the room the counters and buttons leave:
    // below the buttons down the right of a phone held upright; on one held sideways, the left
    // half below the resource strip, so the player in the middle stays in sight.
    SceneObject& room = scene.CreateObject("Room", &UiSafeRoom(scene, root));
    auto& roomRect = UiRect(room, {0, 0}, {1, 1}, {0, -BELOW_BUTTONS});
    roomRect.Pivot({0.5f, 0});
    room.AddComponent<engine::LandscapeLayout>().Landscape(
        {{0, 0}, {0.5f, 1}, {0, 0}, {-BESIDE_PLAYER, -BELOW_STRIP}, {0, 0}});
    SceneObject& visuals = scene.CreateObject("Visuals", &room);
    UiRect(visuals, {0.5f, 0}, {0.5f, 0}, {CARD.x + 40, 200}, {0, 12}).Pivot({0.5f, 0});
    UiPicture(visuals, "PriceTag", UI_PANEL, true);
    visuals.AddComponent<engine::ScreenKeepOut>();  // the world shows above it: tags fade rather than slip under
    SceneObject& title = scene.CreateObject("Title", &visuals);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {360, 60}, {0, -38});
    UiLabel(title, "Upgrades", 40, UI_GOLD);
    SceneObject& cards = scene.CreateObject("Cards", &visuals);
    auto& holderRect = UiRect(cards, {0.5f, 1}, {0.5f, 1}, CARD, {0, -CARDS_TOP});
    holderRect.Pivot({0.5f, 1});
    auto& grid = cards.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize(CARD);
    grid.Spacing({CARD_GAP, CARD_GAP});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(1);
    UiFitPanel(visuals, {40, CARDS_TOP + 16}, {CARD.x + 40, 200},
               {CARD.x + 40, CARDS * (CARD.y + CARD_GAP) + CARDS_TOP + 16})
        .List(&grid, 1);
    auto& holder = cards.AddComponent<UI_UpgradesHolder>();
    holder.SetProvider(content.UpgradeList().Cards(content.Template(UPGRADE_CARD).PrototypeComponent<UI_Upgrade>()));
    UI_Button& close = UiButton(content, scene, visuals, "Close", {1, 1}, {56, 56}, {-38, -38}, "Button",
                                {0.8f, 0.3f, 0.3f, 1}, "X", nullptr);
    panel.SetVisuals(&visuals);
    panel.SetHolder(&holder);
    panel.SetClose(&close);
    visuals.SetActive(false);
    return root;
}

SceneObject& BuildUpgradeManager(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("UpgradeManager", parent);
    root.AddComponent<UpgradeManager>().SetUpgrades(content.UpgradeList().All());
    return root;
}

void RegisterUpgradeRecipes(ContentLibrary& content) {
    // The order matters: Make checks the entries and throws on a bad one before any recipe here is
    // registered. The folder passed to it serves only to name the file in such an error.
    const auto buildings = content.Assets().Folder<UpgradesBuilding>("Upgrades");
    content.UpgradeList().Make(buildings, content.Root() / "Upgrades");
    AddRecipe(content, UPGRADE_CARD, BuildUpgradeCard);
    for (const UpgradesBuilding* building : buildings)
        AddRecipe(content, UPGRADES_PREFIX + building->Name(), BuildUpgradesBuilding, std::cref(*building));
}

}  // namespace Hatchvale::Content
