#include "content/DailyKeyRecipes.h"

#include "content/ContentLibrary.h"
#include "content/UiParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/DailyKey.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale::Content {

using engine::SceneObject;

namespace {
constexpr engine::Vec2 SIZE{380, 176};
}  // namespace

SceneObject& BuildDailyKey(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("DailyKey", parent);
    UiFill(root);
    auto& daily = root.AddComponent<DailyKey>();

    // Small and clear of the counters and buttons: upright, below the player at the screen's
    // middle and above where the joystick hint sits; sideways, at the top between the resource
    // strip and the buttons, above the player.
    SceneObject& panel = scene.CreateObject("Panel", &UiSafeRoom(scene, root));
    UiRect(panel, {0.5f, 0}, {0.5f, 0}, SIZE, {0, 300});
    panel.AddComponent<engine::LandscapeLayout>().Landscape({{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, SIZE, {100, -12}});
    UiPicture(panel, "PriceTag", UI_PANEL, true);
    UiFitPanel(panel, SIZE, SIZE, SIZE);
    SceneObject& title = scene.CreateObject("Title", &panel);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {380, 44}, {0, -30});
    UiLabel(title, "A key for today!", 34, UI_GOLD);
    SceneObject& icon = scene.CreateObject("Key", &panel);
    UiRect(icon, {0, 1}, {0, 1}, {56, 56}, {44, -84});
    UiPicture(icon, "Key");
    SceneObject& line = scene.CreateObject("Line", &panel);
    UiRect(line, {1, 1}, {1, 1}, {300, 56}, {-166, -84});
    UiLabel(line, "Keys open chests. Come back\ntomorrow for another.", 21, UI_WHITE);
    UI_Button& button = UiButton(content, scene, panel, "Thanks", {0.5f, 0}, {240, 56}, {0, 36}, "Button", UI_GREEN,
                                 "Thanks", content.GameClock());

    daily.SetVisuals(&panel);
    daily.SetButton(&button);
    return root;
}

}  // namespace Hatchvale::Content
