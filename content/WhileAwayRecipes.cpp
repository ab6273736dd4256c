#include "content/WhileAwayRecipes.h"

#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/DragonScreenParts.h"
#include "content/UiParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/ScreenKeepOut.h"
#include "game/rewards/DailyKey.h"
#include "game/rewards/WhileAway.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec2;

namespace {

// More lines than the most nests a shipped level has (four).
constexpr int LINES = 6;
constexpr Vec2 LINE{360, 40};
constexpr float LINE_SPACING = 4;
constexpr float TOP = 104;    // the title and the caption above the lines
constexpr float BOTTOM = 84;  // the button under them
constexpr float WIDTH = 400;

}  // namespace

SceneObject& BuildWhileAway(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, DailyKey* daily) {
    SceneObject& root = scene.CreateObject("WhileAway", parent);
    UiFill(root);
    auto& away = root.AddComponent<WhileAway>();

    // Low on the screen, under the player at its middle and clear of the counters and buttons
    // along the top, growing upwards with its lines (the joystick's hint, which also sits low, is
    // long gone by the time a player has grown dragons); sideways, in the bottom-left corner,
    // beside the player and under the counters.
    const Vec2 least{WIDTH, TOP + BOTTOM + LINE.y};
    const Vec2 most{WIDTH, TOP + BOTTOM + LINES * (LINE.y + LINE_SPACING)};
    // What the panel holds beside its lines: the title and caption above, the button below.
    const Vec2 around{WIDTH - LINE.x, TOP + BOTTOM};
    SceneObject& panel = scene.CreateObject("Panel", &UiSafeRoom(scene, root));
    engine::RectTransform& rect = UiRect(panel, {0.5f, 0}, {0.5f, 0}, least, {0, 24});
    rect.Pivot({0.5f, 0});
    panel.AddComponent<engine::LandscapeLayout>().Landscape({{0, 0}, {0, 0}, {0, 0}, least, {20, 12}});
    UiPicture(panel, "PriceTag", UI_PANEL, true);
    panel.AddComponent<engine::ScreenKeepOut>();  // price tags fade rather than cover it
    engine::PanelFit& fit = UiFitPanel(panel, around, least, most);
    SceneObject& title = scene.CreateObject("Title", &panel);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {380, 46}, {0, -30});
    UiLabel(title, "While you were away", 32, UI_GOLD);
    SceneObject& caption = scene.CreateObject("Caption", &panel);
    UiRect(caption, {0.5f, 1}, {0.5f, 1}, {380, 32}, {0, -74});
    engine::Text& captionText = UiLabel(caption, "", 22, UI_WHITE);

    // One line a nest that gathered; the panel holds the lines shown.
    SceneObject& lines = scene.CreateObject("Lines", &panel);
    HangFromTop(lines, {LINE.x, LINES * (LINE.y + LINE_SPACING)}, TOP);
    fit.List(&AddColumn(lines, LINE, LINE_SPACING));
    std::vector<WhileAway::Line> made;
    for (int i = 0; i < LINES; ++i) {
        SceneObject& row = scene.CreateObject("Line" + std::to_string(i), &lines);
        UiRect(row, {0.5f, 0.5f}, {0.5f, 0.5f}, LINE);
        UiPicture(row, "PriceTag", {1, 1, 1, 0.08f});
        SceneObject& name = scene.CreateObject("Dragon", &row);
        UiRect(name, {0, 0}, {0, 1}, {200, 0}, {116, 0});
        engine::Text& nameText = UiLabel(name, "", 26, UI_WHITE, engine::TextAlignment::MiddleLeft);
        SceneObject& gain = scene.CreateObject("Gain", &row);
        UiRect(gain, {1, 0}, {1, 1}, {140, 0}, {-76, 0});
        engine::Text& amount = AddIconAndAmount(scene, gain, "Wood", 34, 20, 46, 26);
        engine::Image* icon = gain.GetComponentInChildren<engine::Image>(true);
        made.push_back({&row, &nameText, icon, &amount});
    }
    away.SetLines(std::move(made));

    UI_Button& button = UiButton(content, scene, panel, "OK", {0.5f, 0}, {180, 56}, {0, 40}, "Button", UI_GREEN, "OK",
                                 content.GameClock());
    away.SetVisuals(&panel);
    away.SetButton(&button);
    away.SetCaption(&captionText);
    if (daily) away.WaitFor([daily] { return daily->Showing(); });
    return root;
}

}  // namespace Hatchvale::Content
