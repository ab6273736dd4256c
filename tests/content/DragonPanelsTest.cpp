/*
 * Checks the panels that show what dragons produce, and the station that trades one resource for
 * another. The nest panel is driven by hand: the test grows the piles of an accumulator and reads
 * the line texts after each step. The book lines are filled from settings alone, with no
 * accumulator behind them. The exchanger runs on frames, with the player's position and the
 * balances as its only inputs from the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ExchangerRecipes.h"
#include "content/ScreenRecipes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/dragons/DragonType.h"
#include "game/economy/CurrentAccumulation.h"
#include "game/economy/Exchanger.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/player/HarvesterDetector.h"
#include "game/ui/UI_Accumulation.h"
#include "game/ui/UI_AccumulationHolder.h"
#include "game/ui/UI_Accumulator.h"
#include "game/ui/UI_CurrentAccumulation.h"
#include "game/ui/UI_ResourceGain.h"
#include "tests/content/MainSceneGame.h"

namespace {

using Hatchvale::Testing::Need;

using namespace Hatchvale;

// Returns the first text on an object of that name, inactive ones included. A missing name gives a
// string that fails the comparison with a readable message instead of a null access.
std::string TextOf(engine::SceneObject& root, const char* child) {
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        if (text->Object().Name() == child) return text->Value();
    return "(none)";
}

struct DragonPanels : Testing::MainSceneGame {
    AccumulationResourceSettings Line(const char* kind, bool autoCollect, int amount, int max) {
        AccumulationResourceSettings line;
        line.AutoCollect = autoCollect;
        line.Resource = Kind(kind);
        line.Amount = amount;
        line.Max = max;
        return line;
    }
    // Counts the markers whose gain is above zero, so one that is present but carries no gain is
    // left out.
    static int Gains(UI_CurrentAccumulation& line) {
        int shown = 0;
        for (UI_ResourceGain* gain : line.Object().GetComponentsInChildren<UI_ResourceGain>())
            if (gain->Gain() > 0) ++shown;
        return shown;
    }
};

TEST_F(DragonPanels, NestLinesCountWhatWaitsAndShowPassiveIncomeAsItsAmount) {
    DragonType kind;
    AccumulationSettings settings;
    settings.Rate(2);
    // Wood waits to be collected, so its line counts towards the cap of 10. Gold is collected
    // automatically, so its line shows the fixed amount of 3.
    settings.ResourceSettings({Line("Wood", false, 1, 10), Line("Gold", true, 3, 3)});
    kind.Settings(settings);
    ResourceAccumulator accumulator(kind, nullptr, nullptr);

    engine::SceneObject& nest = engine->GetScene().CreateObject("Nest");
    engine::SceneObject& anchor = engine->GetScene().CreateObject("Anchor", &nest);
    UI_Accumulator& panel = Content::BuildNestPanel(content, engine->GetScene(), nest, anchor);
    Frame();
    panel.Initialize(accumulator);
    ASSERT_EQ(panel.Accumulations().size(), 2u);
    // These references are still used after Clear: lines are pooled, not destroyed, so the old
    // wood line can be read to show that it no longer changes.
    UI_CurrentAccumulation& wood = *panel.Accumulations()[0];
    UI_CurrentAccumulation& gold = *panel.Accumulations()[1];
    EXPECT_EQ(TextOf(wood.Object(), "Amount"), "0/10");
    EXPECT_EQ(Gains(wood), 1);  // the line's first showing counts as a growth
    EXPECT_EQ(TextOf(gold.Object(), "Amount"), "3");
    EXPECT_EQ(Gains(gold), 0);

    CurrentAccumulation& pile = accumulator.Accumulations()[0];
    pile.Accumulate();
    EXPECT_EQ(TextOf(wood.Object(), "Amount"), "1/10");
    pile.Accumulate();
    EXPECT_EQ(TextOf(wood.Object(), "Amount"), "2/10");
    EXPECT_GE(Gains(wood), 1);
    // Passive income leaves the text at 3 and raises no marker, however the pile moves.
    accumulator.Accumulations()[1].Accumulate();
    EXPECT_EQ(TextOf(gold.Object(), "Amount"), "3");
    EXPECT_EQ(Gains(gold), 0);

    // Cleared, the lines go back to their pools and stop following the piles.
    panel.Clear();
    EXPECT_TRUE(panel.Accumulations().empty());
    EXPECT_FALSE(wood.Object().ActiveSelf());
    // The pile grows again, but the released line keeps its last text, 2/10.
    pile.Accumulate();
    EXPECT_EQ(TextOf(wood.Object(), "Amount"), "2/10");
}

TEST_F(DragonPanels, BookLinesShowTheCapOrTheAmountPerPeriod) {
    engine::SceneObject& page =
        engine->GetScene().Instantiate(content.Template(std::string(Content::BOOK_PAGE_PREFIX) + "Ember"));
    Frame();
    // Ember's page serves only as a host for the holder; the lines come from the cases below.
    UI_AccumulationHolder& holder = Need(page.GetComponentInChildren<UI_AccumulationHolder>());
    const struct {
        float rate;
        AccumulationResourceSettings line;
        const char* shown;
    } cases[] = {{2, Line("Wood", true, 5, 5), "5/2s"},
                 {1.5f, Line("Stone", true, 3, 3), "3/1.5s"},
                 {0.25f, Line("Gold", true, 1, 1), "1/0.25s"},
                 {1.5f, Line("Crystal", false, 3, 20), "20"}};
    // An automatic line reads as amount per period, so 5 at a rate of 2 gives "5/2s". A line that
    // has to be collected shows its cap alone: 3 up to 20 gives "20".
    for (const auto& c : cases) {
        AccumulationSettings settings;
        settings.Rate(c.rate);
        settings.ResourceSettings({c.line});
        // Lines add up in the holder, so it is emptied to leave exactly one for each case.
        holder.Clear();
        holder.Add(settings);
        ASSERT_EQ(holder.Lines().size(), 1u);
        EXPECT_EQ(TextOf(holder.Lines()[0]->Object(), "Amount"), c.shown);
    }
}

TEST_F(DragonPanels, AnExchangerTradesOnceASecondWhileThePlayerStandsInItAndCanPay) {
    Harvester& player = Need(PlayerAt({-2.5f, 0, 2.5f}));
    Frame();
    const engine::Vec3 at = player.GetTransform().Position();
    // At 10 stone a trade, 25 pays for two and leaves 5, which is too little for a third.
    Balance("Stone").Balance(25);
    const int gold = Balance("Gold").Balance();
    // Placed where the player already stands, so no step is needed to enter it.
    engine::SceneObject& station = engine->GetScene().Instantiate(
        content.Template(std::string(Content::EXCHANGER_PREFIX) + "StoneToGold"), at, engine::Quat::Identity());
    EXPECT_EQ(TextOf(station, "Required"), "10");
    EXPECT_EQ(TextOf(station, "Gain"), "1");

    // The first exchange comes the frame the player is found inside.
    ASSERT_TRUE(FramesUntil([&] { return Balance("Stone").Balance() == 15; }, 1));
    EXPECT_EQ(Balance("Gold").Balance(), gold + 1);
    int frames = 0;
    // Counts the frames up to the second trade. The limit of 120 ends the loop if no trade comes,
    // and the check below then fails.
    while (Balance("Stone").Balance() == 15 && frames < 120) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_EQ(Balance("Stone").Balance(), 5);
    EXPECT_EQ(Balance("Gold").Balance(), gold + 2);
    // Long enough for several more trades, so the unchanged balances show that 5 stone stops them.
    for (int i = 0; i < 180; ++i) Frame();
    EXPECT_EQ(Balance("Stone").Balance(), 5);
    EXPECT_EQ(Balance("Gold").Balance(), gold + 2);

    // Stepping off stops it, even with the balance back.
    PlayerAt(at + engine::Vec3{0, 0, -6});
    for (int i = 0; i < 10; ++i) Frame();
    // The player must have left the detector before the stone is refilled, or a trade could still
    // go through.
    EXPECT_EQ(Need(station.GetComponent<HarvesterDetector>()).Harvester(), nullptr);
    Balance("Stone").Balance(50);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(Balance("Stone").Balance(), 50);
}

}  // namespace
