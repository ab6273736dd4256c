#include "content/DailyKeyRecipes.h"

#include "content/ContentLibrary.h"
#include "content/UiParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/rewards/DailyKey.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale::Content {

using engine::SceneObject;

SceneObject& BuildDailyKey(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("DailyKey", parent);
    UiFill(root);
    auto& daily = root.AddComponent<DailyKey>();

    // Small, below the player at the screen's middle and above where the joystick hint sits, clear
    // of the counters and the buttons along the top.
    SceneObject& panel = scene.CreateObject("Panel", &root);
    UiRect(panel, {0.5f, 0}, {0.5f, 0}, {400, 250}, {0, 330});
    UiPicture(panel, "PriceTag", UI_PANEL, true);
    SceneObject& title = scene.CreateObject("Title", &panel);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {380, 50}, {0, -34});
    UiLabel(title, "A key for today!", 34, UI_GOLD);
    SceneObject& icon = scene.CreateObject("Key", &panel);
    UiRect(icon, {0.5f, 1}, {0.5f, 1}, {56, 56}, {0, -90});
    UiPicture(icon, "Key");
    SceneObject& line = scene.CreateObject("Line", &panel);
    UiRect(line, {0.5f, 1}, {0.5f, 1}, {380, 56}, {0, -148});
    UiLabel(line, "Keys open chests. Come back\ntomorrow for another.", 22, UI_WHITE);
    UI_Button& button = UiButton(content, scene, panel, "Thanks", {0.5f, 0}, {180, 56}, {0, 40}, "Button", UI_GREEN,
                                 "Thanks", content.GameClock());

    daily.SetVisuals(&panel);
    daily.SetButton(&button);
    return root;
}

}  // namespace Hatchvale::Content
