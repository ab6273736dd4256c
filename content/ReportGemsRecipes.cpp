/*
 * Adds a gem counter and a reward line to the shown part of the level report and hands both labels
 * to one UI_LevelGems on the report's root. The labels start empty, so their text has to come from
 * that component. Each of the two rows is placed twice, by UiRect and by a LandscapeLayout.
 */
#include "content/ReportGemsRecipes.h"

#include "content/ContentLibrary.h"
#include "content/UiParts.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/scene/Scene.h"
#include "game/flow/UI_LevelGems.h"

namespace Hatchvale::Content {

using engine::SceneObject;

void BuildReportGems(ContentLibrary& content, engine::Scene& scene, SceneObject& report, SceneObject& shown) {
    SceneObject& visuals = UiSafeRoomOf(shown);
    auto& gems = report.AddComponent<UI_LevelGems>();
    gems.SetLands(content.UnlockedLands());
    SceneObject& counter = scene.CreateObject("GemCounter", &visuals);
    UiRect(counter, {0.5f, 0.5f}, {0.5f, 0.5f}, {170, 56}, ReportRow(186));
    counter.AddComponent<engine::LandscapeLayout>().Landscape(
        {{REPORT_LEFT, 1}, {REPORT_LEFT, 1}, {0.5f, 0.5f}, {170, 56}, {0, -192}});
    UiPicture(counter, "PriceTag", UI_PANEL);
    SceneObject& icon = scene.CreateObject("Icon", &counter);
    UiRect(icon, {0, 0.5f}, {0, 0.5f}, {40, 40}, {30, 0});
    UiPicture(icon, "Gem");
    SceneObject& count = scene.CreateObject("Count", &counter);
    UiRect(count, {0, 0}, {1, 1}, {-60, 0}, {30, 0});
    gems.SetCounter(&UiLabel(count, "", 32, UI_WHITE, engine::TextAlignment::MiddleLeft));
    SceneObject& line = scene.CreateObject("GemReward", &visuals);
    UiRect(line, {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 34}, ReportRow(236));
    // Sideways the counter is 56 high about -192 and ends at -220; this line, 34 high about -240,
    // starts at -223, just clear of it.
    line.AddComponent<engine::LandscapeLayout>().Landscape(
        {{REPORT_LEFT, 1}, {REPORT_LEFT, 1}, {0.5f, 0.5f}, {420, 34}, {0, -240}});
    gems.SetReward(&UiLabel(line, "", 24, UI_GOLD));
}

}  // namespace Hatchvale::Content
