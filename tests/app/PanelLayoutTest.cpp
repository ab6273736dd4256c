// Each panel opened on each screen players use fits what it holds inside the safe area, clear of
// the counters and buttons that stay in play; the report's pieces and the HUD's keep apart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/Game.h"
#include "app/PanelOpener.h"
#include "app/Playthrough.h"
#include "content/ContentLibrary.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoServices.h"
#include "game/flow/UI_Report.h"
#include "game/ui/UI_Book.h"
#include "tests/app/LayoutChecks.h"

namespace {

using namespace layout_test;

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

// Each panel opened over the first level, as play opens it, on each screen.
class PanelLayout : public OnScreenShape<std::tuple<ScreenShape, const char*>> {};

TEST_P(PanelLayout, EachPanelFitsWhatItHoldsInsideTheSafeAreaAndClearOfTheHud) {
    // Named copies, not a structured binding: clang 14's lambdas cannot capture one.
    const auto& shape = std::get<0>(GetParam());
    const auto panel = std::get<1>(GetParam());
    Hatchvale::Content::ContentLibrary content;
    StartOn(shape, content);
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
