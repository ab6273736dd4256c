#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Fader.h"
#include "game/flow/UI_Report.h"
#include "game/ui/UI_Resources.h"
#include "tests/content/ShippedLevel.h"

using namespace Hatchvale;
using namespace Hatchvale::Testing::ShippedLevels;

namespace {

// Walking into the portal ends the level: the number advances and survives the wipe, the balances
// go back to their starting values, and the next map is built only once the continue press has
// covered the screen.
TEST_F(ShippedLevel, ThePortalEndsTheLevelAndContinueBuildsTheNextAfterTheFade) {
    Game game(content, Store());
    game.Balance("Wood").Balance(500);
    game.Balance("Stone").Balance(0);
    // The portal's land borders no open land at first: open the Stone land below it from the
    // instant land's pad, then pay the portal's land from the pad on the land just opened.
    game.Balance("Stone").Balance(25);
    auto& player = game.Player({4.4f, 0, 2.5f});
    Land& below = *game.LandAt(14);
    for (int i = 0; i < 60 * 10 && !below.Available(); ++i) game.Frame();
    ASSERT_TRUE(below.Available());
    player.MovePosition({7.5f, 0, 4.4f});
    Land& portalLand = *game.LandAt(15);
    for (int i = 0; i < 60 * 10 && !portalLand.Available(); ++i) game.Frame();
    ASSERT_TRUE(portalLand.Available());
    game.engine->Preferences().SetInt("SomethingOfThisLevel", 7);

    player.MovePosition({7.5f, 0, 7.5f});
    for (int i = 0; i < 5 && game.Playing(); ++i) game.Frame();
    auto* flow = MonoServices::Get<InGameStateManager>();
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->Current(), flow->State<ReportState>());
    bool portalSound = false;
    for (std::size_t v = 0; v < engine::AudioMixer::Main().VoiceCount(); ++v) {
        const engine::AudioClip* clip = engine::AudioMixer::Main().Voice(v).clip;
        portalSound |= clip && clip->Name() == "Portal";
    }
    EXPECT_TRUE(portalSound);
    // The player is drawn into the portal's middle and shrinks away while the report comes up.
    for (int i = 0; i < 45; ++i) game.Frame();
    const engine::Transform& drawn = player.Object().GetTransform();
    EXPECT_LT(drawn.LocalScale().x, 0.1f);
    EXPECT_NEAR(drawn.Position().x, 7.5f, 0.05f);
    EXPECT_NEAR(drawn.Position().z, 7.5f, 0.05f);
    engine::PreferencesStore& store = game.engine->Preferences();
    EXPECT_EQ(store.GetInt("CurrentLevelNumber"), 2);
    EXPECT_FALSE(store.HasKey("SomethingOfThisLevel"));
    EXPECT_FALSE(store.HasKey("Land_15_State"));
    EXPECT_EQ(game.Balance("Wood").Balance(), 20);  // the starting balance

    // The report names the level and what was done in it, and the HUD with the next level's
    // balances is folded away behind it.
    auto* report = game.engine->GetScene().FindFirstActive<UI_Report>();
    ASSERT_NE(report, nullptr);
    // A touch ends the celebration: the figures stand and the continue button shows.
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 600}));
    game.Frame();
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, {270, 600}));
    game.Frame();
    std::vector<std::string> lines;
    for (const engine::Text* text : report->Object().GetComponentsInChildren<engine::Text>())
        lines.push_back(text->Value());
    auto says = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(says("Level 1 complete!"));
    EXPECT_TRUE(says("Lands opened: 2"));
    EXPECT_TRUE(says("start afresh"));
    auto* strip = game.engine->GetScene().FindFirstActive<UI_Resources>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Object().GetTransform().LossyScale().x, 0);

    LevelBuilderState* builder = flow->State<LevelBuilderState>();
    ASSERT_NE(builder, nullptr);
    Map* first = builder->Map();
    ASSERT_NE(first, nullptr);
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 180}));
    game.Frame();
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, {270, 180}));
    game.Frame();
    UI_Fader* fader = MonoServices::Get<UI_Fader>();
    ASSERT_NE(fader, nullptr);
    auto* cover = fader->Object().GetComponent<engine::Image>();
    ASSERT_NE(cover, nullptr);
    bool covered = false;
    float dimmest = 1;  // how dark the screen is at its brightest, report shade or cover
    const engine::Image* shade = report->Object().GetComponentInChildren<engine::Image>();
    int frames = 0;
    while (flow->Current() == flow->State<ReportState>() && frames++ < 120) {
        EXPECT_EQ(builder->Map(), first);  // not built yet
        game.Frame();
        covered |= cover->Color().a > 0.99f;
        const bool shaded = shade && shade->Object().ActiveInHierarchy();
        dimmest = std::min(dimmest, std::max(cover->Color().a, shaded ? shade->Color().a : 0.0f));
    }
    EXPECT_TRUE(covered);
    EXPECT_GE(dimmest, 0.8f) << "a bright frame between the report and the cover";
    for (int i = 0; i < 10 && !game.Playing(); ++i) game.Frame();
    ASSERT_TRUE(game.Playing());
    EXPECT_EQ(strip->Object().GetTransform().LossyScale().x, 1);
    EXPECT_EQ(drawn.LocalScale().x, 1) << "the player has its size back on the next level";
    Map* second = builder->Map();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Object().Name(), "Map_Level2");
}

}  // namespace
