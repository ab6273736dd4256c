// The autoplayer plays the shipped levels on the screens players use, and every frame the layout
// is checked over the frame's own rectangles: no tag over the world is drawn over a counter, the
// goal line, a button that shows or the hint caption, nor over the player's character.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Game.h"
#include "app/Playthrough.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldKeepOut.h"
#include "engine/ui/WorldPanel.h"
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayingState.h"
#include "game/ui/UI_Button.h"

namespace {

using engine::Rect;

struct ScreenShape {
    const char* name;
    int width, height;
    engine::ScreenInsets insets;
};

// A phone held upright at the reference size, a tall phone at pixel ratio 3 with its notch and
// home bar, and the same phone turned on its side.
const ScreenShape SHAPES[] = {
    {"540x960", 540, 960, {}},
    {"1170x2532 with insets", 1170, 2532, {141, 0, 102, 0}},
    {"2532x1170", 2532, 1170, {0, 141, 63, 141}},
};

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float SLIVER = 1;
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > SLIVER &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > SLIVER;
}

std::string Describe(const Rect& r) {
    std::ostringstream text;
    text << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return text.str();
}

// What the frame draws over what it must not, one line each.
void CheckFrame(int level, std::vector<std::string>& faults) {
    const engine::Camera* camera = engine::Camera::Main();
    std::vector<std::pair<Rect, std::string>> kept;
    for (const engine::ScreenKeepOut* area : engine::ScreenKeepOut::All())
        if (engine::RectTransform* rect = area->Rect(); rect && area->Object().ActiveInHierarchy())
            kept.emplace_back(rect->WorldRect(), area->Object().Name());
    // Every button that shows counts, whether or not it was marked: this is what a player sees.
    static std::vector<Hatchvale::UI_Button*> buttons;
    for (const engine::Canvas* canvas : engine::Canvas::EnabledCanvases()) {
        if (canvas->Mode() != engine::RenderMode::ScreenSpace || !canvas->Visible()) continue;
        buttons.clear();
        canvas->Object().GetComponentsInChildren(buttons);
        for (Hatchvale::UI_Button* button : buttons)
            if (auto* rect = button->GetComponent<engine::RectTransform>()) kept.emplace_back(rect->WorldRect(), button->Object().Name());
    }
    if (camera)
        for (const engine::WorldKeepOut* area : engine::WorldKeepOut::All()) {
            Rect covered;
            if (area->Object().ActiveInHierarchy() && area->ScreenRect(*camera, covered)) kept.emplace_back(covered, "the player");
        }
    for (engine::WorldPanel* panel : engine::WorldPanel::All()) {
        const auto* canvas = panel->GetComponent<engine::Canvas>();
        if (!canvas || !canvas->Visible() || canvas->Alpha() <= 0 || !panel->Object().ActiveInHierarchy() || !canvas->Rect())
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
}

// The report covers the whole screen, and the map behind it is the one just finished.
bool Playing() {
    auto* flow = Hatchvale::MonoServices::Get<Hatchvale::InGameStateManager>();
    return flow && flow->Current() == flow->State<Hatchvale::PlayingState>();
}

// One level of one shape a case, so each case stays short even under the sanitizers.
constexpr int MOST_LEVELS = 10;

class ScreenLayout : public ::testing::TestWithParam<std::tuple<ScreenShape, int>> {
protected:
    void TearDown() override {
        engine::Screen::Size(540, 960);
        engine::Screen::Insets({});
        engine::AssetLibrary::SetMain(nullptr);
    }
};

TEST_P(ScreenLayout, NoTagIsDrawnOverTheHudOrThePlayerThroughTheShippedLevels) {
    const auto& [shape, level] = GetParam();
    engine::Screen::Size(shape.width, shape.height);
    engine::Screen::Insets(shape.insets);
    engine::Random::SeedMain(1);
    Hatchvale::Content::ContentLibrary content;
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    engine::AssetLibrary::SetMain(&content.Assets());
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
    Hatchvale::App::ForgetRun();
    {
        auto store = engine::PreferencesStore::InMemory();
        store->SetInt(Hatchvale::LevelManager::KEY, level);
        Hatchvale::App::Playthrough run(std::move(store), content, options, 1, out);
        const int first = run.Level();
        const auto most = static_cast<long long>(Hatchvale::App::BOT_SECONDS / Hatchvale::App::HEADLESS_FRAME_TIME);
        while (run.Frames() < most && run.Step(Hatchvale::App::HEADLESS_FRAME_TIME))
            if (Playing()) CheckFrame(run.Level(), faults);
        finished = run.Level() - first;
    }
    Hatchvale::App::ForgetRun();
    EXPECT_EQ(finished, 1) << out.str();
    for (const std::string& fault : faults) ADD_FAILURE() << shape.name << ": " << fault;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ScreenShape, int>>& info) {
    const std::string name = std::get<0>(info.param).name;
    return "Screen" + name.substr(0, name.find(' ')) + "_Level" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout, ::testing::Combine(::testing::ValuesIn(SHAPES), ::testing::Range(1, MOST_LEVELS + 1)),
                         CaseName);

}  // namespace
