/*
 * Plays the chest board and the report's gem counter in the running main scene, raising button
 * signals directly in place of touches. Each board test sets exact balances first, opens the
 * screen, then lets OpenOne pick a closed chest, press it and wait for the reveal. OpenOne returns
 * the chest's amount, so the expectations are worked out from the board that was drawn and not
 * from fixed prizes. The wallet is shared between test and game, which is why balances are set
 * before the screen opens.
 */
#include <gtest/gtest.h>

#include "MainSceneGame.h"
#include "engine/core/Random.h"
#include "game/core/MonoServices.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_LevelGems.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/UI_GemFlight.h"
#include "game/rewards/UI_GemReward.h"
#include "game/rewards/UI_KeyUsedProcessor.h"
#include "game/rewards/UI_RewardHolder.h"
#include "game/rewards/UI_Rewards.h"
#include "game/rewards/UI_RewardsHolder.h"
#include "game/ui/UI_Button.h"

namespace {

using namespace Hatchvale;
using Hatchvale::Testing::MainSceneGame;

struct ChestRewards : MainSceneGame {
    UI_Rewards* screen = nullptr;

    void SetUp() override {
        // Comes before the base SetUp, so that a draw made while the scene is set up already
        // follows the seed.
        engine::Random::SeedMain(1);  // the board is drawn at random: the same board on every run
        MainSceneGame::SetUp();
        screen = engine->GetScene().FindFirstActive<UI_Rewards>();
        ASSERT_NE(screen, nullptr);
    }
    // Empties the balance before adding, so what the game started with drops out: with 7 held and
    // 2 wanted, 7 go and 2 come.
    static void Set(ICurrency& currency, int amount) {
        currency.Remove(currency.Amount());
        currency.Add(amount);
    }
    Gems& GemsHeld() const { return Wallet::Get<Gems>(); }
    Keys& KeysHeld() const { return Wallet::Get<Keys>(); }
    // The closed chest that holds the fewest gems, or the most.
    UI_GemReward* ClosedChest(bool richest = false) const {
        // Holds the best chest so far, which is the richest one when that is asked for. The
        // comparisons are strict, so of two equal chests the earlier slot wins.
        UI_GemReward* poorest = nullptr;
        for (const UI_RewardHolder* slot : screen->Holder()->Slots()) {
            // A slot can be null or show a reward that is not gems; both end up as null here and
            // are skipped.
            auto* chest = slot ? dynamic_cast<UI_GemReward*>(slot->Shown()) : nullptr;
            if (!chest || !chest->Shown() || chest->Shown()->Claimed() || chest->StartOpened()) continue;
            if (!chest->Button() || !chest->Button()->Object().ActiveInHierarchy()) continue;
            const int amount = chest->Shown()->Amount();
            if (!poorest || (richest ? amount > poorest->Shown()->Amount() : amount < poorest->Shown()->Amount()))
                poorest = chest;
        }
        return poorest;
    }
    // Taps a closed chest and waits for it to be shown open; its amount.
    int OpenOne(bool richest = false) {
        UI_GemReward* chest = ClosedChest(richest);
        if (!chest) throw std::logic_error("no closed chest");
        // Read before the press, so the value returned is what the closed chest held.
        const int amount = chest->Shown()->Amount();
        chest->Button()->OnPressed.Raise();
        // The button's own active flag going off marks the reveal. A timeout throws because the
        // fatal ASSERT macros cannot be used in a function that returns a value.
        if (!FramesUntil([&] { return !chest->Button()->Object().ActiveSelf(); }, 3))
            throw std::logic_error("not revealed");
        return amount;
    }
    bool Shown(UI_Button* button) const { return button && button->Object().ActiveInHierarchy(); }
};

TEST_F(ChestRewards, TheGemsFlyToTheCounterWithTheSoundOnEveryOtherArrival) {
    // A chest costs one key, so one is left after the opening and the board is not out of keys.
    Set(KeysHeld(), 2);
    screen->Open();
    UI_GemFlight* flight = screen->Flight();
    ASSERT_NE(flight, nullptr);
    const int amount = OpenOne(true);
    // Rounds up, so a remainder gets a picture of its own: if a picture stood for 5 gems, 12 gems
    // would need (12 + 4) / 5 = 3. The pictures at hand cap the number.
    const int sent = std::min(flight->Pictures(), (amount + UI_GemFlight::GEMS_EACH - 1) / UI_GemFlight::GEMS_EACH);
    // A second sound is due only from the third arrival on, so fewer would not show the
    // alternation.
    ASSERT_GT(sent, 2);
    EXPECT_TRUE(flight->Flying());
    ASSERT_TRUE(FramesUntil([&] { return !flight->Flying(); }, 5));
    EXPECT_EQ(flight->Arrived(), sent);
    // Five arrivals give three sounds, four give two.
    EXPECT_EQ(flight->Sounded(), (sent + 1) / 2) << "the first, the third, ...";
}

// Out of keys, once per board and while a chest is closed and the gems cover it: a key for gems.
TEST_F(ChestRewards, OutOfKeysTheBoardOffersOneKeyForGemsOnce) {
    UI_KeyUsedProcessor* offer = screen->Processor();
    ASSERT_NE(offer, nullptr);
    const int price = UI_KeyUsedProcessor::KEY_PRICE;
    Set(KeysHeld(), 1);
    Set(GemsHeld(), price + 5);
    screen->Open();
    const int first = OpenOne();
    EXPECT_TRUE(offer->Offering());
    EXPECT_TRUE(Shown(screen->Ad()));
    EXPECT_TRUE(Shown(screen->No()));
    EXPECT_FALSE(Shown(screen->Next())) << "the offer comes first";
    // The default of -1 tells a flag that was not stored from one stored as 0.
    EXPECT_EQ(engine->Preferences().GetInt(UI_KeyUsedProcessor::ADD_SEEN_NAME, -1), 1);

    screen->Ad()->OnPressed.Raise();
    EXPECT_EQ(GemsHeld().Amount(), price + 5 + first - price);
    EXPECT_EQ(KeysHeld().Amount(), 1);
    EXPECT_FALSE(offer->Offering());
    EXPECT_TRUE(screen->Keys()->ActiveSelf()) << "the key counter is back";

    // Spends the bought key, so the board is out of keys a second time, now with the offer already
    // seen.
    OpenOne();
    EXPECT_FALSE(offer->Offering()) << "once per board, however many gems";
    EXPECT_TRUE(Shown(screen->Next()));
}

TEST_F(ChestRewards, TheOfferCanBeDeclinedAndIsNotMadeWithoutTheGems) {
    UI_KeyUsedProcessor* offer = screen->Processor();
    Set(KeysHeld(), 1);
    Set(GemsHeld(), UI_KeyUsedProcessor::KEY_PRICE);
    screen->Open();
    const int amount = OpenOne();
    ASSERT_TRUE(offer->Offering());
    screen->No()->OnPressed.Raise();
    EXPECT_FALSE(offer->Offering());
    EXPECT_TRUE(Shown(screen->Next()));
    EXPECT_EQ(GemsHeld().Amount(), UI_KeyUsedProcessor::KEY_PRICE + amount) << "nothing spent";
    EXPECT_EQ(KeysHeld().Amount(), 0);
    screen->Close();

    // A new board, and gems short of the price: no offer, straight on.
    engine->Preferences().SetInt(UI_KeyUsedProcessor::ADD_SEEN_NAME, 0);
    // The stored flag is set back to 0 before this call, and the assert below confirms that the
    // offer now counts as not yet seen.
    offer->Initialize(screen->Keys(), screen->Next(), screen->Ad(), screen->No(), screen->Board());
    ASSERT_FALSE(offer->AdSeen());
    Set(GemsHeld(), UI_KeyUsedProcessor::KEY_PRICE - 1);
    screen->Open();
    // No chest is opened on this board, so the test itself asks the offer to decide.
    offer->Handle();
    EXPECT_FALSE(offer->Offering());
    EXPECT_FALSE(offer->AdSeen()) << "kept for when the gems are there";
    EXPECT_TRUE(Shown(screen->Next()));
}

TEST_F(ChestRewards, TheReportGivesGemsForTheLandsOpenedAndCountsThemUp) {
    auto* gems = engine->GetScene().FindFirstActive<UI_LevelGems>();
    ASSERT_NE(gems, nullptr);
    Set(GemsHeld(), 10);
    const int lands = 6;
    Balance("UnlockedLands").Balance(lands);
    Portal::OnEntered.Raise();
    Frame();
    auto* flow = MonoServices::Get<InGameStateManager>();
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->Current(), flow->State<ReportState>());
    EXPECT_EQ(gems->Given(), lands * UI_LevelGems::GEMS_PER_LAND);
    EXPECT_EQ(GemsHeld().Amount(), 10 + gems->Given()) << "given at once, and kept through the wipe";
    // The wallet already holds the full sum while the label still starts at 10 and climbs.
    EXPECT_EQ(gems->Shown(), 10) << "the count starts from what was held";
    EXPECT_TRUE(gems->Counting());
    ASSERT_TRUE(FramesUntil([&] { return !gems->Counting(); }, 3));
    EXPECT_EQ(gems->Shown(), 10 + gems->Given());
}

}  // namespace
