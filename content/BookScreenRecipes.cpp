#include "content/BookScreenRecipes.h"

#include <functional>
#include <string>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/DragonScreenParts.h"
#include "content/UiParts.h"
#include "content/looks/DragonPortraits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "game/dragons/DragonType.h"
#include "game/economy/ResourceType.h"
#include "game/ui/UI_Accumulation.h"
#include "game/ui/UI_AccumulationHolder.h"
#include "game/ui/UI_AccumulationProvider.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_CurrentlyUnlocked.h"
#include "game/ui/UI_Dragon.h"
#include "game/ui/UI_DragonProvider.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 BOOK_LINE{400, 52};
// The book without its page's lines: the title and count, the picture, name and count of the
// page, and the buttons below.
constexpr float BOOK_WIDTH = 440;
constexpr float LINES_TOP = 362;
constexpr float BOOK_AROUND = 112 + LINES_TOP + 20 + 114;
constexpr float BOOK_WIDTH_SIDEWAYS = 800;
constexpr float LINES_TOP_SIDEWAYS = 134;
constexpr float BOOK_AROUND_SIDEWAYS = 112 + LINES_TOP_SIDEWAYS + 16 + 114;
constexpr Rgba TURN{0.3f, 0.45f, 0.8f, 1};

// How much of a resource the page's kind produces.
// A screen held sideways has no height for the page one piece under another: the portrait stands
// on the left, what the kind is and produces on the right.
void Sideways(engine::RectTransform& rect, const engine::RectPlacement& placement) {
    rect.Object().AddComponent<engine::LandscapeLayout>().Landscape(placement);
}
engine::RectPlacement RightColumn(float height, float top) {
    return {{0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, height}, {0, -top}};
}

SceneObject& BuildBookLine(ContentLibrary&, engine::Scene& scene, SceneObject* parent, const ResourceType& kind) {
    const std::string& name = kind.engine::DataAsset::Name();
    SceneObject& root = scene.CreateObject(BOOK_LINE_PREFIX + name, parent);
    UiRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, BOOK_LINE);
    auto& line = root.AddComponent<UI_Accumulation>();
    line.Limit(16);
    UiPicture(root, "PriceTag", DRAGON_SLOT);
    line.SetText(&AddIconAndAmount(scene, root, name, 40, 30, 70, 30));
    for (engine::Transform* child : root.GetTransform().Children())
        if (child->Object().Name() == "Icon") line.SetIcon(child->Object().GetComponent<engine::Image>());
    return root;
}

SceneObject& BuildBookPage(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const DragonType& kind) {
    SceneObject& root = scene.CreateObject(BOOK_PAGE_PREFIX + kind.engine::DataAsset::Name(), parent);
    UiFill(root);
    auto& page = root.AddComponent<UI_Dragon>();
    page.Limit(2);
    // The portrait on a card of its own, as on the evolutions screen.
    SceneObject& frame = scene.CreateObject("Frame", &root);
    Sideways(UiRect(frame, {0.5f, 1}, {0.5f, 1}, {300, 220}, {0, -115}),
             {{0.25f, 1}, {0.25f, 1}, {0.5f, 0.5f}, {340, 180}, {0, -93}});
    UiPicture(frame, "PriceTag", DRAGON_SLOT);
    SceneObject& picture = scene.CreateObject("Picture", &root);
    Sideways(UiRect(picture, {0.5f, 1}, {0.5f, 1}, {210, 210}, {0, -115}),
             {{0.25f, 1}, {0.25f, 1}, {0.5f, 0.5f}, {170, 170}, {0, -93}});
    engine::Image& portrait = UiPicture(picture, PortraitName(kind.Name()));
    portrait.PreserveAspect(true);
    page.SetPicture(&portrait, DRAGON_SILHOUETTE);
    SceneObject& name = scene.CreateObject("Name", &root);
    Sideways(UiRect(name, {0, 1}, {1, 1}, {0, 50}, {0, -248}), RightColumn(50, 25));
    page.SetName(&UiLabel(name, "???", 40, UI_GOLD));
    SceneObject& count = scene.CreateObject("Count", &root);
    Sideways(UiRect(count, {0, 1}, {1, 1}, {0, 40}, {0, -294}), RightColumn(40, 70));
    page.SetText(&UiLabel(count, "You Have: 0", 30));
    SceneObject& produces = scene.CreateObject("Produces", &root);
    Sideways(UiRect(produces, {0, 1}, {1, 1}, {0, 34}, {0, -336}), RightColumn(34, 107));
    UiLabel(produces, "Produces", 26, {0.7f, 0.75f, 0.85f, 1});
    SceneObject& lines = scene.CreateObject("Lines", &root);
    Sideways(HangFromTop(lines, {BOOK_LINE.x, 3 * BOOK_LINE.y + 16}, LINES_TOP),
             {{0.73f, 1}, {0.73f, 1}, {0.5f, 1}, {BOOK_LINE.x, 3 * BOOK_LINE.y + 16}, {0, -LINES_TOP_SIDEWAYS}});
    AddColumn(lines, BOOK_LINE, 8);
    auto& holder = lines.AddComponent<UI_AccumulationHolder>();
    holder.SetProvider(ProviderOf<UI_AccumulationProvider, UI_Accumulation>(content, "BookLines",
                                                                            ResourceKinds(content), BOOK_LINE_PREFIX));
    page.SetHolder(&holder);
    return root;
}

}  // namespace

SceneObject& BuildBookScreen(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(BOOK_SCREEN, parent);
    UiFill(root);
    auto& book = root.AddComponent<UI_Book>();

    // The button that opens the book again, below the currency counters, once it was opened; in
    // the screen's safe area with them.
    SceneObject& safe = scene.CreateObject("SafeArea", &root);
    UiFill(safe);
    safe.AddComponent<engine::SafeArea>();
    UI_Button& open =
        ScreenButton(content, scene, safe, "BookButton", "Book", {1, 1}, {120, 64}, {-85, -160}, {0.8f, 0.3f, 0.3f, 1});
    open.Object().SetActive(false);
    // A badge on the button: how many dragon kinds the player has raised so far.
    SceneObject& badge = scene.CreateObject("Unlocked", &open.Object());
    // Inside its top left corner, the caption beside it: over the edge the badge would touch the
    // keys counter above, the goal to the left or the chest below.
    UiRect(badge, {0, 1}, {0, 1}, {32, 32}, {18, -18});
    for (engine::Transform* child : open.Object().GetTransform().Children())
        if (child->Object().Name() == "Caption")
            if (auto* caption = child->Object().GetComponent<engine::RectTransform>()) caption->OffsetMin({30, 0});
    UiPicture(badge, "Button", UI_GOLD);
    SceneObject& badgeCount = scene.CreateObject("Count", &badge);
    UiFill(badgeCount);
    auto& unlocked = badgeCount.AddComponent<UI_CurrentlyUnlocked>();
    unlocked.SetText(&UiLabel(badgeCount, "0", 22, {0.25f, 0.12f, 0.05f, 1}));
    unlocked.SetShowTotal(false);

    auto [visuals, panel, counter, fit] =
        BuildScreenPanel(scene, root, {BOOK_WIDTH - BOOK_LINE.x, BOOK_AROUND}, {BOOK_WIDTH, 400},
                         {BOOK_WIDTH_SIDEWAYS, 780}, false, "Dragon Book", 44, 90);
    auto& pages = HangFromTop(scene.CreateObject("Pages", &panel), {420, 540}, 112);
    Sideways(pages, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {BOOK_WIDTH_SIDEWAYS - 40, 320}, {0, -112}});
    fit.Around({BOOK_WIDTH - BOOK_LINE.x, BOOK_AROUND}, {BOOK_WIDTH_SIDEWAYS - BOOK_LINE.x, BOOK_AROUND_SIDEWAYS});
    // As tall as the page shown needs for the resources its kind produces.
    fit.ListUnder(&pages.GetTransform());

    UI_Button& previous = ScreenButton(content, scene, panel, "Previous", "<", {0, 0}, {90, 88}, {70, 70}, TURN);
    UI_Button& next = ScreenButton(content, scene, panel, "Next", ">", {1, 0}, {90, 88}, {-70, 70}, TURN);
    UI_Button& close = ScreenButton(content, scene, panel, "Close", "Close", {0.5f, 0}, {200, 88}, {0, 70}, UI_GREEN);

    book.SetVisuals(&visuals);
    book.SetExit(&close);
    book.SetOpen(&open);
    book.SetNext(&next);
    book.SetPrevious(&previous);
    book.SetParent(&pages);
    book.SetText(&counter);
    book.SetProvider(
        ProviderOf<UI_DragonProvider, UI_Dragon>(content, "BookPages", DragonKinds(content), BOOK_PAGE_PREFIX));
    visuals.SetActive(false);
    return root;
}

// std::cref makes the stored recipe refer to the kind instead of copying it, so the assets must
// outlive the templates. The builders receive it as a plain const reference.
void RegisterBookScreenRecipes(ContentLibrary& content) {
    AddRecipe(content, BOOK_SCREEN, BuildBookScreen);
    for (const DragonType* kind : DragonKinds(content))
        AddRecipe(content, BOOK_PAGE_PREFIX + kind->engine::DataAsset::Name(), BuildBookPage, std::cref(*kind));
    for (const ResourceType* kind : ResourceKinds(content)) {
        // The count of unlocked lands is kept as a resource but is not something a dragon page
        // lists. Load looks it up before the recipes are registered, which this comparison depends
        // on.
        if (kind == content.UnlockedLands()) continue;
        AddRecipe(content, BOOK_LINE_PREFIX + kind->engine::DataAsset::Name(), BuildBookLine, std::cref(*kind));
    }
}

}  // namespace Hatchvale::Content
