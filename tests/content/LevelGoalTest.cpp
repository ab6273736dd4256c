#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/UI_LandArrow.h"
#include "game/flow/UI_LevelGoal.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

struct ShippedLevelGoal : Testing::MainSceneGame {
    std::string Shown(const char* child) {
        auto* goal = engine->GetScene().FindFirstActive<UI_LevelGoal>();
        if (!goal) return "";
        for (engine::Transform* t : goal->Object().GetTransform().Children())
            if (t->Object().Name() == child)
                if (auto* text = t->Object().GetComponent<engine::Text>()) return std::string(text->Value());
        return "";
    }
    UI_LandArrow* EdgeArrow() {
        std::vector<UI_LandArrow*> arrows;
        engine->GetScene().FindAllActive(arrows);
        for (UI_LandArrow* arrow : arrows)
            if (arrow->Object().Name() == "NextLand") return arrow;
        return nullptr;
    }
};

// The first level's portal stands on a 92-Wood land: the goal says so, and says what it comes
// to as it is paid; the badge names the level.
TEST_F(ShippedLevelGoal, TheBadgeNamesTheLevelAndTheGoalFollowsThePortalsPrice) {
    Frame();
    EXPECT_EQ(Shown("Badge"), "Level 1");
    EXPECT_EQ(Shown("Line"), "Portal: 92 Wood");
}

// The edge arrow points only at a land the player can pay for in full: with 5 Wood none of the
// first level's open edges qualifies; with 10 the 10-Wood land below the instant land does.
TEST_F(ShippedLevelGoal, TheEdgeArrowLooksOnlyAtLandsThePlayerCanAfford) {
    UI_LandArrow* arrow = EdgeArrow();
    ASSERT_NE(arrow, nullptr);
    Balance("Wood").Balance(5);
    Frame();
    EXPECT_FALSE(arrow->HasTarget());
    Balance("Wood").Balance(10);
    Frame();
    ASSERT_TRUE(arrow->HasTarget());
    EXPECT_NEAR(arrow->Target().x, 2.5f, 1e-3f);  // the 10-Wood land below the instant land
    EXPECT_NEAR(arrow->Target().z, 0.6f, 1e-3f);
}

}  // namespace
