// The autoplayer plays the shipped levels on the screens players use, and every frame the layout
// is checked over the frame's own rectangles: no tag over the world is drawn over a counter, the
// goal line, a button that shows or the hint caption, nor over the player's character, nor is a
// coach mark's caption; and every panel that shows fits what it holds. Each panel is also opened
// on each screen and checked so.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/Game.h"
#include "app/PanelOpener.h"
#include "app/Playthrough.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldKeepOut.h"
#include "engine/ui/WorldPanel.h"
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayingState.h"
#include "game/flow/UI_Report.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_CoachMarks.h"
#include "engine/scene/Scene.h"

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

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float SLIVER = 1;
    return inner.x >= outer.x - SLIVER && inner.y >= outer.y - SLIVER &&
           inner.x + inner.width <= outer.x + outer.width + SLIVER &&
           inner.y + inner.height <= outer.y + outer.height + SLIVER;
}

bool Within(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::Transform* at = &object.GetTransform(); at; at = at->Parent())
        if (&at->Object() == &ancestor) return true;
    return false;
}

// What a panel draws, its own face aside: each picture and label that shows.
using Pieces = std::vector<std::pair<Rect, const engine::SceneObject*>>;

Pieces Drawn(const engine::SceneObject& panel) {
    Pieces drawn;
    for (engine::Graphic* graphic : panel.GetComponentsInChildren<engine::Graphic>()) {
        auto* rect = graphic->GetComponent<engine::RectTransform>();
        if (&graphic->Object() == &panel || !rect || !graphic->Enabled() || graphic->Color().a <= 0) continue;
        if (auto* text = dynamic_cast<engine::Text*>(graphic); text && text->Value().empty()) continue;
        drawn.emplace_back(rect->WorldRect(), &graphic->Object());
    }
    return drawn;
}

// The share of `area` no drawn rectangle covers, sampled on a fine grid.
float Empty(const Rect& area, const Pieces& drawn) {
    constexpr int STEPS = 64;
    int empty = 0;
    for (int i = 0; i < STEPS; ++i)
        for (int j = 0; j < STEPS; ++j) {
            const float x = area.x + (static_cast<float>(i) + 0.5f) * area.width / STEPS;
            const float y = area.y + (static_cast<float>(j) + 0.5f) * area.height / STEPS;
            bool covered = false;
            for (const auto& [r, name] : drawn)
                if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) covered = true;
            empty += covered ? 0 : 1;
        }
    return static_cast<float>(empty) / (STEPS * STEPS);
}

// A shade over the whole screen behind the panel puts the counters and buttons under it out of
// play; a panel without one leaves them in play and must keep clear of them.
bool Shaded(const engine::SceneObject& panel) {
    const Rect screen{0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    for (const engine::Transform* at = panel.GetTransform().Parent(); at; at = at->Parent()) {
        auto* image = at->Object().GetComponent<engine::Image>();
        auto* rect = at->Object().GetComponent<engine::RectTransform>();
        if (image && rect && Inside(screen, rect->WorldRect())) return true;
    }
    return false;
}

// The counters and buttons over the map: what marks itself for tags to keep off, outside the
// panels (the first steps' caption is a hint, not one of them).
std::vector<std::pair<Rect, const engine::SceneObject*>> Hud() {
    std::vector<std::pair<Rect, const engine::SceneObject*>> hud;
    for (const engine::ScreenKeepOut* area : engine::ScreenKeepOut::All()) {
        engine::RectTransform* rect = area->Rect();
        if (!rect || !area->Object().ActiveInHierarchy() || area->Object().Name() == "Caption") continue;
        bool inPanel = false;
        for (const engine::PanelFit* fit : engine::PanelFit::All())
            inPanel = inPanel || Within(area->Object(), fit->Object());
        if (!inPanel) hud.emplace_back(rect->WorldRect(), &area->Object());
    }
    return hud;
}

void Fault(std::vector<std::string>& faults, const std::string& where, const std::string& what) {
    if (faults.size() < 12) faults.push_back(where + ": " + what);
}

// Every fitted panel that shows: inside the safe area, between its least and most size, what it
// draws inside it, no more than a third of it empty, and clear of the counters and buttons that
// stay in play beside it.
void CheckPanels(const std::function<std::string()>& where, std::vector<std::string>& faults) {
    const Rect safe = engine::Screen::SafeArea();
    for (engine::PanelFit* fit : engine::PanelFit::All()) {
        auto* rect = fit->GetComponent<engine::RectTransform>();
        if (!rect || !fit->Object().ActiveInHierarchy()) continue;
        const engine::SceneObject& panel = fit->Object();
        const Rect shown = rect->WorldRect();
        const Pieces drawn = Drawn(panel);
        const bool shaded = Shaded(panel);
        const Pieces hud = shaded ? Pieces{} : Hud();
        // A panel that stands still over a HUD that does too is checked once, not on every frame.
        static std::map<const engine::PanelFit*, std::vector<float>> checked;
        std::vector<float> layout{safe.width, safe.height, rect->SizeDelta().x, rect->SizeDelta().y};
        for (const Pieces* pieces : {&drawn, &hud})
            for (const auto& [r, piece] : *pieces) layout.insert(layout.end(), {r.x, r.y, r.width, r.height});
        layout.insert(layout.end(), {shown.x, shown.y, shown.width, shown.height});
        if (checked[fit] == layout) continue;
        checked[fit] = layout;
        const std::string name = panel.GetTransform().Parent() && panel.GetTransform().Parent()->Parent()
                                     ? panel.GetTransform().Parent()->Parent()->Object().Name() + "/" + panel.Name()
                                     : panel.Name();
        if (!Inside(shown, safe))
            Fault(faults, where(), name + " " + Describe(shown) + " outside the safe area " + Describe(safe));
        // The canvas's units: the most is in them, and the panel's own scale may only shrink it.
        const float units = panel.GetTransform().Parent() ? panel.GetTransform().Parent()->LossyScale().x : 1;
        const engine::Vec2 size = rect->SizeDelta();
        if (shown.width > fit->Most().x * units + 1 || shown.height > fit->Most().y * units + 1)
            Fault(faults, where(), name + " " + Describe(shown) + " larger than its most");
        if (size.x < fit->Least().x - 0.5f || size.y < fit->Least().y - 0.5f)
            Fault(faults, where(), name + " smaller than its least");
        for (const auto& [r, piece] : drawn)
            if (!Inside(r, shown))
                Fault(faults, where(),
                      name + ": " + piece->Name() + " " + Describe(r) + " cut off by " + Describe(shown));
        if (const float empty = Empty(shown, drawn); empty > 1.0f / 3)
            Fault(faults, where(),
                  name + " " + Describe(shown) + " is " + std::to_string(static_cast<int>(empty * 100)) + " % empty");
        for (const auto& [area, piece] : hud)
            if (!Within(*piece, panel) && Overlap(shown, area))
                Fault(faults, where(), name + " " + Describe(shown) + " over " + piece->Name() + " " + Describe(area));
    }
}

// The report covers the screen with its shade; what it says and offers stays in the safe area,
// each piece clear of the others.
void CheckReport(engine::Scene& scene, const std::string& where, std::vector<std::string>& faults) {
    auto* report = scene.FindFirstActive<Hatchvale::UI_Report>();
    if (!report || !report->Showing()) return;
    const Rect safe = engine::Screen::SafeArea();
    std::vector<std::pair<Rect, std::string>> pieces;
    for (engine::Transform* visuals : report->Object().GetTransform().Children())
        for (engine::Transform* room : visuals->Children())
            if (room->Object().Name() == "SafeArea")
                for (engine::Transform* piece : room->Children())
                    if (auto* rect = piece->Object().GetComponent<engine::RectTransform>();
                        rect && piece->Object().ActiveInHierarchy())
                        pieces.emplace_back(rect->WorldRect(), piece->Object().Name());
    if (pieces.empty()) Fault(faults, where, "the report shows nothing in the safe area");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!Inside(pieces[i].first, safe))
            Fault(faults, where,
                  pieces[i].second + " " + Describe(pieces[i].first) + " outside the safe area " + Describe(safe));
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (Overlap(pieces[i].first, pieces[j].first))
                Fault(faults, where, pieces[i].second + " " + Describe(pieces[i].first) + " over " + pieces[j].second);
    }
}

// The counters and buttons keep clear of one another, badges and all.
void CheckHud(const std::string& where, std::vector<std::string>& faults) {
    const auto hud = Hud();
    for (const auto& [area, piece] : hud)
        for (const auto& [other, otherPiece] : hud) {
            if (piece == otherPiece || Within(*piece, *otherPiece) || Within(*otherPiece, *piece)) continue;
            Pieces parts = Drawn(*piece);
            parts.emplace_back(area, piece);
            for (const auto& [r, part] : parts)
                if (Overlap(r, other))
                    Fault(faults, where,
                          piece->Name() + "/" + part->Name() + " " + Describe(r) + " touches " + otherPiece->Name() +
                              " " + Describe(other));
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

// Each panel opened over the first level, as play opens it, on each screen.
class PanelLayout : public ::testing::TestWithParam<std::tuple<ScreenShape, const char*>> {
protected:
    void TearDown() override {
        engine::Screen::Size(540, 960);
        engine::Screen::Insets({});
        engine::AssetLibrary::SetMain(nullptr);
    }
};

TEST_P(PanelLayout, EachPanelFitsWhatItHoldsInsideTheSafeAreaAndClearOfTheHud) {
    // Named copies, not a structured binding: clang 14's lambdas cannot capture one.
    const auto& shape = std::get<0>(GetParam());
    const auto panel = std::get<1>(GetParam());
    engine::Screen::Size(shape.width, shape.height);
    engine::Screen::Insets(shape.insets);
    engine::Random::SeedMain(1);
    Hatchvale::Content::ContentLibrary content;
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    engine::AssetLibrary::SetMain(&content.Assets());
    Hatchvale::App::Options options;
    options.headless = true;
    std::ostringstream out;
    std::vector<std::string> faults;
    const std::string where = std::string(shape.name) + ", " + panel;
    {
        Hatchvale::App::Playthrough run(engine::PreferencesStore::InMemory(), content, options, 1, out);
        engine::Scene& scene = run.GetEngine().GetScene();
        constexpr int MOST_FRAMES = 600;
        auto until = [&](auto done) {
            for (int i = 0; i < MOST_FRAMES && !done(); ++i) run.Step(Hatchvale::App::HEADLESS_FRAME_TIME);
            return done();
        };
        ASSERT_TRUE(until([] { return Playing(); }));
        // The day's key shows at the first start of a day: its frame is the one to look at.
        if (std::string_view(panel) == "daily-key")
            ASSERT_TRUE(until([&] { return Hatchvale::App::PanelShowing(scene, panel); }));
        else
            CheckHud(where + " (before)", faults);
        ASSERT_TRUE(Hatchvale::App::OpenPanel(scene, content, panel) || std::string_view(panel) == "report");
        ASSERT_TRUE(until([&] { return Hatchvale::App::PanelShowing(scene, panel); }));
        // A few frames for what lays itself out at the late tick, and for a pop-up to settle.
        for (int i = 0; i < 30; ++i) run.Step(Hatchvale::App::HEADLESS_FRAME_TIME);
        ASSERT_TRUE(Hatchvale::App::PanelShowing(scene, panel));
        CheckPanels([&] { return where; }, faults);
        CheckReport(scene, where, faults);
        if (std::string_view(panel) == "book") {
            // Opened once, the book leaves its button among the others.
            if (auto* book = Hatchvale::MonoServices::Get<Hatchvale::UI_Book>()) book->Close();
            ASSERT_TRUE(until([&] { return !Hatchvale::App::PanelShowing(scene, panel); }));
            run.Step(Hatchvale::App::HEADLESS_FRAME_TIME);
            CheckHud(where + " (after)", faults);
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

const char* const PANELS[] = {"evolutions", "upgrades", "book",   "chests",
                              "settings",   "wardrobe", "report", "daily-key"};

std::string PanelCaseName(const ::testing::TestParamInfo<std::tuple<ScreenShape, const char*>>& info) {
    const std::string name = std::get<0>(info.param).name;
    std::string panel = std::get<1>(info.param);
    std::erase(panel, '-');
    return "Screen" + name.substr(0, name.find(' ')) + "_" + panel;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelLayout,
                         ::testing::Combine(::testing::ValuesIn(SHAPES), ::testing::ValuesIn(PANELS)), PanelCaseName);

}  // namespace
