// The report's time is the level's play over every start, and the level's end forgets it.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelTime.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Report.h"
#include "game/flow/UI_ReportCelebration.h"
#include "tests/content/StoreFileRuns.h"

namespace Hatchvale::Testing {
namespace {

struct ReportTime : StoreFileRuns {
    static double Played() {
        auto* flow = MonoServices::Get<InGameStateManager>();
        PlayingState* playing = flow ? flow->State<PlayingState>() : nullptr;
        return playing ? playing->PlayTime().Seconds() : -1;
    }
    static std::string Figures(Run& run) {
        UI_Report* report = run.engine->GetScene().FindFirstActive<UI_Report>();
        if (!report) return "(no report)";
        // The figures once counted up.
        if (report->Celebration()) report->Celebration()->Finish();
        for (engine::Text* text : report->Object().GetComponentsInChildren<engine::Text>(true))
            if (text->Object().Name() == "Figures") return text->Value();
        return "(no figures)";
    }
};

TEST_F(ReportTime, ALevelPlayedOverTwoStartsReportsBothAndTheWipeForgetsIt) {
    {
        Run first(content, store);
        ASSERT_TRUE(first.FramesUntil([] { return Run::Playing(); }, 2));
        ASSERT_TRUE(first.FramesUntil([] { return Played() >= 65.5; }, 70));
    }
    Run second(content, store);
    ASSERT_TRUE(second.FramesUntil([] { return Run::Playing(); }, 2));
    EXPECT_NEAR(Played(), 65, 1);  // saved at whole seconds: a quit loses at most the last one
    const double before = Played();
    ASSERT_TRUE(second.FramesUntil([&] { return Played() >= before + 54; }, 60));
    Portal::OnEntered.Raise();
    second.Frame();
    EXPECT_NE(Figures(second).find("Time: 1:59"), std::string::npos) << Figures(second);
    // The next level starts its own clock.
    EXPECT_FALSE(second.Store().HasKey(LevelTime::Key(1)));
    auto* flow = MonoServices::Get<InGameStateManager>();
    ASSERT_TRUE(flow && flow->State<ReportState>());
    flow->State<ReportState>()->Continue();
    ASSERT_TRUE(second.FramesUntil([] { return Run::Playing(); }, 5));
    EXPECT_LT(Played(), 1);
}

}  // namespace
}  // namespace Hatchvale::Testing
