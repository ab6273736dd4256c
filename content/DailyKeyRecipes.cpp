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

    // Small and high on the screen, under the counters: the player and the joystick stay clear.
    SceneObject& panel = scene.CreateObject("Panel", &root);
    UiRect(panel, {0.5f, 1}, {0.5f, 1}, {440, 300}, {0, -380});
    UiPicture(panel, "PriceTag", UI_PANEL, true);
    SceneObject& title = scene.CreateObject("Title", &panel);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {400, 60}, {0, -44});
    UiLabel(title, "A key for today!", 38, UI_GOLD);
    SceneObject& icon = scene.CreateObject("Key", &panel);
    UiRect(icon, {0.5f, 1}, {0.5f, 1}, {72, 72}, {0, -116});
    UiPicture(icon, "Key");
    SceneObject& line = scene.CreateObject("Line", &panel);
    UiRect(line, {0.5f, 1}, {0.5f, 1}, {400, 60}, {0, -186});
    UiLabel(line, "Keys open chests. Come back\ntomorrow for another.", 24, UI_WHITE);
    UI_Button& button = UiButton(content, scene, panel, "Thanks", {0.5f, 0}, {200, 64}, {0, 48}, "Button", UI_GREEN,
                                 "Thanks", content.GameClock());

    daily.SetVisuals(&panel);
    daily.SetButton(&button);
    return root;
}

}  // namespace Hatchvale::Content
