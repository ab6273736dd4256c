/*
 * Builds the wardrobe screen and the two buttons that open it. BuildWardrobe must run first,
 * because both button builders take the UI_Wardrobe it returns and subscribe its Open to their
 * presses, while its own close button is subscribed to Close. The cards are made blank, one for
 * each skin asset counted at build time, and their labels, swatches and buttons are handed to
 * UI_SkinCard through setters, so texts and prices are filled in elsewhere. The screen, the cards
 * and the report's button use the unscaled clock; the HUD button is given none.
 */
#include "content/WardrobeRecipes.h"

#include <string>

#include "content/ContentLibrary.h"
#include "content/DragonScreenParts.h"
#include "content/UiParts.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DeltaTime.h"
#include "game/dragons/Skins.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_SkinCard.h"
#include "game/ui/UI_Wardrobe.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 CARD{236, 178};
constexpr float CARD_GAP = 8;
constexpr int COLUMNS = 2;
// Four cards need 4 * 236 + 3 * 8 = 968, or 992 with SIDES, which fits the greatest panel width of
// 1100 given below. A fifth would need 1236, so raising this number means raising that width too.
constexpr int MOST_COLUMNS = 4;
constexpr float SIDES = 24;
constexpr float CARDS_TOP = 80;     // below the title and the gems
constexpr float BELOW_CARDS = 104;  // the close button
constexpr engine::Rgba CARD_FACE{0.17f, 0.2f, 0.26f, 1};
constexpr engine::Rgba WARDROBE_FACE{0.62f, 0.36f, 0.82f, 1};

// The index only names the object; nothing here ties the card to a particular skin. Texts start
// empty and are written later through the pointers given to `shown`.
UI_SkinCard& BuildCard(ContentLibrary& content, engine::Scene& scene, SceneObject& parent, int index) {
    SceneObject& card = scene.CreateObject("Card" + std::to_string(index), &parent);
    UiRect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, CARD);
    UiPicture(card, "PriceTag", CARD_FACE);
    auto& shown = card.AddComponent<UI_SkinCard>();

    // The look: four swatches across the top.
    for (int i = 0; i < UI_SkinCard::SWATCHES; ++i) {
        SceneObject& swatch = scene.CreateObject("Swatch" + std::to_string(i), &card);
        // Swatches are 30 wide and set 34 apart, at x 26, 60, 94 and 128, which leaves 4 between
        // them. A larger UI_SkinCard::SWATCHES would run them into the item label on the right.
        UiRect(swatch, {0, 1}, {0, 1}, {30, 30}, {26 + static_cast<float>(i) * 34, -24});
        shown.SetSwatch(i, &UiPicture(swatch, "White"));
    }
    SceneObject& item = scene.CreateObject("Item", &card);
    UiRect(item, {1, 1}, {1, 1}, {90, 30}, {-52, -24});
    shown.SetItem(&UiLabel(item, "", 20, UI_GOLD, engine::TextAlignment::MiddleRight));
    SceneObject& name = scene.CreateObject("Name", &card);
    UiRect(name, {0.5f, 1}, {0.5f, 1}, {220, 34}, {0, -60});
    shown.SetName(&UiLabel(name, "", 28, UI_WHITE));
    SceneObject& caption = scene.CreateObject("Caption", &card);
    UiRect(caption, {0.5f, 1}, {0.5f, 1}, {224, 24}, {0, -88});
    shown.SetCaption(&UiLabel(caption, "", 17, {0.8f, 0.85f, 0.95f, 1}));
    // The price, in gems.
    SceneObject& gem = scene.CreateObject("Gem", &card);
    UiRect(gem, {0, 0}, {0, 0}, {30, 30}, {26, 34});
    UiPicture(gem, "Gem");
    SceneObject& price = scene.CreateObject("Price", &card);
    UiRect(price, {0, 0}, {0, 0}, {60, 34}, {74, 34});
    shown.SetPrice(&UiLabel(price, "", 26, UI_WHITE, engine::TextAlignment::MiddleLeft));
    UI_Button& action = UiButton(content, scene, card, "Action", {1, 0}, {124, 52}, {-70, 34}, "Button", UI_GREEN, "",
                                 content.Assets().Find<DeltaTime>("UnscaledDeltaTime"));
    // The button's own caption is left empty and this child label takes its place, so that the
    // card holds a pointer to the text as well as to the button and its image.
    SceneObject& label = scene.CreateObject("Label", &action.Object());
    UiFill(label);
    shown.SetAction(&action, &UiLabel(label, "", 24, UI_WHITE), action.Object().GetComponent<engine::Image>());
    return shown;
}

}  // namespace

UI_Wardrobe& BuildWardrobe(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Wardrobe", parent);
    UiFill(root);
    auto& wardrobe = root.AddComponent<UI_Wardrobe>();
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    UiPicture(visuals, "White", UI_SHADE, true);
    // The folder is checked before it is read, so content without skins gives a wardrobe with no
    // cards. Skins are counted once, here.
    const std::size_t skins =
        content.Assets().HasFolder(Skins::FOLDER) ? content.Assets().Folder<Skin>(Skins::FOLDER).size() : 0;
    SceneObject& panel = scene.CreateObject("Panel", &UiSafeRoom(scene, visuals));
    // This is only the size to start from, 2 * (236 + 8) + 24 = 512 wide; the fit below is given
    // the limits for the final size.
    UiRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {COLUMNS * (CARD.x + CARD_GAP) + 24, 400});
    UiPicture(panel, "PriceTag", UI_PANEL, true);
    // Two cards across on a phone held upright, four on one held sideways.
    auto& fit = UiFitPanel(panel, {SIDES, CARDS_TOP + BELOW_CARDS}, {400, 300}, {1100, 1100});
    SceneObject& title = scene.CreateObject("Title", &panel);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {400, 60}, {0, -44});
    UiLabel(title, "Wardrobe", 44, UI_GOLD);
    SceneObject& gem = scene.CreateObject("Gem", &panel);
    UiRect(gem, {1, 1}, {1, 1}, {34, 34}, {-110, -44});
    UiPicture(gem, "Gem");
    SceneObject& gems = scene.CreateObject("Gems", &panel);
    UiRect(gems, {1, 1}, {1, 1}, {80, 40}, {-48, -44});
    wardrobe.SetGems(&UiLabel(gems, "", 30, UI_WHITE, engine::TextAlignment::MiddleLeft));
    SceneObject& grid = scene.CreateObject("Cards", &panel);
    HangFromTop(grid, CARD, CARDS_TOP);
    auto& cards = grid.AddComponent<engine::GridLayoutGroup>();
    cards.CellSize(CARD);
    cards.Spacing({CARD_GAP, CARD_GAP});
    cards.Constraint(engine::GridConstraint::FixedColumnCount);
    // The grid starts at the upright count, and the fit gets the same grid with MOST_COLUMNS as
    // its upper limit.
    cards.ConstraintCount(COLUMNS);
    fit.List(&cards, MOST_COLUMNS);
    for (std::size_t i = 0; i < skins; ++i) wardrobe.AddCard(&BuildCard(content, scene, grid, static_cast<int>(i)));
    // The game stands still while the wardrobe is open: its buttons run on real time.
    UI_Button& close = UiButton(content, scene, panel, "Close", {0.5f, 0}, {240, 76}, {0, 56}, "Button", UI_GREEN,
                                "Close", content.Assets().Find<DeltaTime>("UnscaledDeltaTime"));
    close.OnPressed.Subscribe(&wardrobe, &UI_Wardrobe::Close);
    wardrobe.SetCloseButton(&close);
    wardrobe.SetVisuals(&visuals);
    return wardrobe;
}

SceneObject& BuildWardrobeButton(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                 UI_Wardrobe& wardrobe) {
    SceneObject& root = scene.CreateObject("WardrobeButton", parent);
    UiFill(root);
    // The built-in caption is empty because the icon takes the middle of the button; the word is
    // drawn by a separate label near the bottom edge.
    UI_Button& button =
        UiButton(content, scene, root, "Skins", {1, 1}, {80, 80}, {-44, -440}, "Button", WARDROBE_FACE, "", nullptr);
    SceneObject& icon = scene.CreateObject("Icon", &button.Object());
    UiRect(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 10});
    UiPicture(icon, "Gem");
    SceneObject& label = scene.CreateObject("Caption", &button.Object());
    UiRect(label, {0.5f, 0}, {0.5f, 0}, {80, 26}, {0, 16});
    UiLabel(label, "Skins", 20, UI_WHITE);
    button.OnPressed.Subscribe(&wardrobe, &UI_Wardrobe::Open);
    // Only this HUD button is handed over as the open button; the report's button just subscribes
    // to Open.
    wardrobe.SetOpenButton(&button);
    return root;
}

void BuildReportWardrobeButton(ContentLibrary& content, engine::Scene& scene, SceneObject& shown,
                               UI_Wardrobe& wardrobe) {
    // Under the continue button, and shown with it once the report's celebration is over.
    SceneObject& visuals = UiSafeRoomOf(shown);
    SceneObject* parent = &visuals;
    // Looks through the direct children only, by object name, so renaming the continue button
    // where the report is built changes the result here. The new button is created after the loop,
    // which keeps the child list unchanged while it is walked.
    for (engine::Transform* child : visuals.GetTransform().Children())
        if (child->Object().Name() == "Continue") parent = &child->Object();
    // As a child of the continue button the offset is -52, below that button's bottom edge. If
    // none was found, the safe room is the parent and the button stands 372 above the room's
    // bottom instead.
    const bool under = parent != &visuals;
    UI_Button& button =
        UiButton(content, scene, *parent, "Wardrobe", {0.5f, 0}, {240, 60}, {0, under ? -52.0f : 372.0f}, "Button",
                 WARDROBE_FACE, "", content.Assets().Find<DeltaTime>("UnscaledDeltaTime"));
    SceneObject& label = scene.CreateObject("Caption", &button.Object());
    UiFill(label);
    UiLabel(label, "Wardrobe", 30, UI_WHITE);
    button.OnPressed.Subscribe(&wardrobe, &UI_Wardrobe::Open);
}

}  // namespace Hatchvale::Content
