/*
 * Builds the title on a canvas of its own: a dark band with the game's name, its shadow and the
 * prompt. The UI_Title on the root is then given the visible part, the prompt's text and the
 * canvas of counters and buttons it has to put away.
 */
#include "content/TitleRecipes.h"

#include "content/ContentLibrary.h"
#include "content/UiParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/UI_Title.h"

namespace Hatchvale::Content {

using engine::SceneObject;

UI_Title& BuildTitle(ContentLibrary&, engine::Scene& scene, SceneObject* parent, engine::Canvas* screen) {
    SceneObject& root = scene.CreateObject("Title", parent);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().SortingOrder(16);
    root.AddComponent<engine::CanvasScaler>().KeepReferenceWidth(true);
    auto& title = root.AddComponent<UI_Title>();

    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    // The map stays in view round a band across the screen, above the character at the middle:
    // high on a phone held upright, along the top edge of one turned sideways.
    SceneObject& band = scene.CreateObject("Band", &visuals);
    // Both anchors stand at 0.72 of the height and reach from side to side, so the band is as wide
    // as the screen and 230 high.
    UiRect(band, {0, 0.72f}, {1, 0.72f}, {0, 230});
    // Sideways the band hangs from the top edge by its own top, 16 units down and 210 high. The
    // name and the prompt still fit: they reach from 99 above its middle to 91 below, and it has
    // 105 each way.
    band.AddComponent<engine::LandscapeLayout>().Landscape({{0, 1}, {1, 1}, {0.5f, 1}, {0, 210}, {0, -16}});
    UiPicture(band, "White", {0.06f, 0.08f, 0.12f, 0.72f});
    // Made before the name so that it lies behind it, 5 units to the right and 5 down: {5, 29}
    // against {0, 34}.
    SceneObject& shadow = scene.CreateObject("Shadow", &band);
    UiRect(shadow, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 130}, {5, 29});
    UiLabel(shadow, "Hatchvale", 104, {0.25f, 0.12f, 0.02f, 0.9f});
    SceneObject& name = scene.CreateObject("Name", &band);
    UiRect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 130}, {0, 34});
    UiLabel(name, "Hatchvale", 104, UI_GOLD);
    SceneObject& prompt = scene.CreateObject("Prompt", &band);
    UiRect(prompt, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 50}, {0, -66});
    auto& promptText = UiLabel(prompt, "Touch to play", 36, UI_WHITE);

    title.SetVisuals(&visuals);
    title.SetPrompt(&promptText);
    title.SetScreen(screen);
    return title;
}

}  // namespace Hatchvale::Content
