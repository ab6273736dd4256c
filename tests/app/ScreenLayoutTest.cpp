// The autoplayer plays the shipped levels on the screens players use, and every frame the layout
// is checked over the frame's own rectangles: no tag over the world is drawn over a counter, the
// goal line, a button that shows or the hint caption, nor over the player's character, nor is a
// coach mark's caption; and every panel that shows fits what it holds.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Game.h"
#include "app/Playthrough.h"
#include "content/ContentLibrary.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldKeepOut.h"
#include "engine/ui/WorldPanel.h"
#include "game/flow/LevelManager.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_CoachMarks.h"
#include "tests/app/LayoutChecks.h"

namespace {

using namespace layout_test;

// What the frame draws over what it must not, one line each.
void CheckFrame(int level, std::vector<std::string>& faults) {
    const engine::Camera* camera = engine::Camera::Main();
    std::vector<std::pair<Rect, std::string>> kept;
    auto* marks =
        engine::Scene::Active() ? engine::Scene::Active()->FindFirstActive<Hatchvale::UI_CoachMarks>() : nullptr;
    const auto own = [marks](const engine::ScreenKeepOut& area) {
        return marks && area.Object().GetTransform().Parent() == &marks->Object().GetTransform();
    };
    for (const engine::ScreenKeepOut* area : engine::ScreenKeepOut::All())
        if (engine::RectTransform* rect = area->Rect(); rect && area->Object().ActiveInHierarchy() && !own(*area))
            kept.emplace_back(rect->WorldRect(), area->Object().Name());
    // Every button that shows counts, whether or not it was marked: this is what a player sees.
    static std::vector<Hatchvale::UI_Button*> buttons;
    for (const engine::Canvas* canvas : engine::Canvas::EnabledCanvases()) {
        if (canvas->Mode() != engine::RenderMode::ScreenSpace || !canvas->Visible()) continue;
        buttons.clear();
        canvas->Object().GetComponentsInChildren(buttons);
        for (Hatchvale::UI_Button* button : buttons)
            if (auto* rect = button->GetComponent<engine::RectTransform>())
                kept.emplace_back(rect->WorldRect(), button->Object().Name());
    }
    if (camera)
        for (const engine::WorldKeepOut* area : engine::WorldKeepOut::All()) {
            Rect covered;
            if (area->Object().ActiveInHierarchy() && area->ScreenRect(*camera, covered))
                kept.emplace_back(covered, "the player");
        }
    for (engine::WorldPanel* panel : engine::WorldPanel::All()) {
        const auto* canvas = panel->GetComponent<engine::Canvas>();
        if (!canvas || !canvas->Visible() || canvas->Alpha() <= 0 || !panel->Object().ActiveInHierarchy() ||
            !canvas->Rect())
            continue;
        const Rect tag = canvas->Rect()->WorldRect();
        for (const auto& [area, name] : kept)
            if (Overlap(tag, area) && faults.size() < 12) {
                std::ostringstream line;
                line << "level " << level << " at " << engine::Time::Now() << " s: " << panel->Object().Name() << " "
                     << Describe(tag) << " over " << name << " " << Describe(area);
                faults.push_back(line.str());
            }
    }
    // A coach mark's caption keeps clear of the same, and of the player.
    if (const auto drawn = marks ? marks->Drawn() : std::nullopt)
        for (const auto& [area, name] : kept)
            if (Overlap(*drawn, area) && faults.size() < 12) {
                std::ostringstream line;
                line << "level " << level << " at " << engine::Time::Now() << " s: the coach mark " << *marks->Showing()
                     << " " << Describe(*drawn) << " over " << name << " " << Describe(area);
                faults.push_back(line.str());
            }
}

// One level of one shape a case, so each case stays short even under the sanitizers.
constexpr int MOST_LEVELS = 10;

class ScreenLayout : public OnScreenShape<std::tuple<ScreenShape, int>> {};

TEST_P(ScreenLayout, NoTagIsDrawnOverTheHudOrThePlayerThroughTheShippedLevels) {
    const auto& [shape, level] = GetParam();
    Hatchvale::Content::ContentLibrary content;
    StartOn(shape, content);
    const int levels = static_cast<int>(content.Levels().size());
    ASSERT_LE(levels, MOST_LEVELS) << "the cases cover only the first " << MOST_LEVELS << " levels";
    if (level > levels) GTEST_SKIP() << "no level " << level << " is shipped";

    Hatchvale::App::Options options;
    options.headless = true;
    options.bot = true;
    options.levels = 1;
    std::ostringstream out;
    std::vector<std::string> faults;
    int finished = 0;
    {
        auto store = engine::PreferencesStore::InMemory();
        store->SetInt(Hatchvale::LevelManager::KEY, level);
        Hatchvale::App::Playthrough run(std::move(store), content, options, 1, out);
        const int first = run.Level();
        const auto most = static_cast<long long>(Hatchvale::App::BOT_SECONDS / Hatchvale::App::HEADLESS_FRAME_TIME);
        while (run.Frames() < most && run.Step(Hatchvale::App::HEADLESS_FRAME_TIME))
            if (Playing()) {
                CheckFrame(run.Level(), faults);
                CheckPanels(
                    [&] {
                        return "level " + std::to_string(run.Level()) + " at " + std::to_string(engine::Time::Now()) +
                               " s";
                    },
                    faults);
            }
        finished = run.Level() - first;
    }
    EXPECT_EQ(finished, 1) << out.str();
    for (const std::string& fault : faults) ADD_FAILURE() << shape.name << ": " << fault;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ScreenShape, int>>& info) {
    const std::string name = std::get<0>(info.param).name;
    return "Screen" + name.substr(0, name.find(' ')) + "_Level" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(SHAPES), ::testing::Range(1, MOST_LEVELS + 1)),
                         CaseName);

}  // namespace
