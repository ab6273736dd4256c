/*
 * Plays a nine-slot board of gem rewards through deals, claims and restarts against a real
 * preferences file. A GameRun wires SaveManager and Rewards into an engine over one path; ending
 * it and building another over that path shows what was persisted. The store keeps two levels of
 * keys: slot to template number, then template number to amount and opened flag. Tests that
 * restart call Frame before the first run ends, because the frame commits the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "game/economy/Gems.h"
#include "game/economy/Wallet.h"
#include "game/persistence/SaveManager.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/Rewards.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/TempFolder.h"

namespace {

using namespace Hatchvale;

// Nine gem templates, template k drawing from [10k, 10k + 5) and the last from the one-value
// range [10, 11).
std::vector<std::unique_ptr<GemReward>> Templates(int count = Rewards::SLOTS) {
    std::vector<std::unique_ptr<GemReward>> out;
    for (int k = 0; k < count; ++k) {
        auto t = std::make_unique<GemReward>();
        // The one-value range follows the last template, whatever the count: with count 8 it is
        // template 7 that gets [10, 11). Template 3 of nine gets [30, 35), whose largest draw is
        // 34.
        t->MinMax(k == count - 1 ? IntRange{10, 11} : IntRange{10 * k, 10 * k + 5});
        out.push_back(std::move(t));
    }
    return out;
}

// One run of the game over a store file; dropping it and making another over the same file is
// a quit and a new start.
struct GameRun {
    GameRun(const std::filesystem::path& file, const std::vector<std::unique_ptr<GemReward>>& templates)
        : engine(engine::PreferencesStore::OpenFile(file)) {
        // The scope stays open until the constructor returns, so the awards are set before it
        // closes.
        engine::Scene::BuildScope build(engine.GetScene());
        engine::SceneObject& services = engine.GetScene().CreateObject("Services");
        saves = &services.AddComponent<SaveManager>();
        rewards = &engine.GetScene().CreateObject("Rewards", &services).AddComponent<Rewards>();
        std::vector<const Reward*> awards;
        // Ownership stays with the caller's vector; the tests declare it outside the run so that
        // it lives longer.
        for (const auto& t : templates) awards.push_back(t.get());
        rewards->SetAwards(std::move(awards));
    }
    void Frame() { engine.Frame(1 / 60.f); }  // commits the store
    // The unchecked cast holds because every template handed in is a GemReward.
    GemReward& Slot(int i) const { return static_cast<GemReward&>(*rewards->Awards()[static_cast<std::size_t>(i)]); }
    // The fallback of -1 tells a missing key from a stored 0.
    int Stored(const std::string& key) { return engine.Preferences().GetInt(key, -1); }

    // Owns the scene in which both pointers below live, so they are valid only as long as the run.
    engine::Engine engine;
    SaveManager* saves = nullptr;
    Rewards* rewards = nullptr;
};

struct RewardsTest : ::testing::Test {
    // Seeded once per test, not once per GameRun.
    RewardsTest() { engine::Random::SeedMain(7); }
    // The store, and the lock file beside it, go with the folder.
    kit::TempFolder folder{"hatchvale-rewards"};
    // Declared after the folder, because its initialiser reads it.
    std::filesystem::path file = folder / "store.db";
    std::vector<std::unique_ptr<GemReward>> templates = Templates();
};

TEST_F(RewardsTest, AFreshInstallShowsTheTemplatesInOrderClosedAndEmpty) {
    GameRun run(file, templates);
    EXPECT_FALSE(run.rewards->Dealt());
    // An ASSERT, since the loop below reaches into all nine slots.
    ASSERT_EQ(run.rewards->Awards().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(run.Slot(i).Index(), i);
        EXPECT_EQ(run.Slot(i).Amount(), 0);
        EXPECT_FALSE(run.Slot(i).Claimed());
    }
}

TEST_F(RewardsTest, ADealStoresAPermutationAndDrawsEveryAmountInItsRange) {
    GameRun run(file, templates);
    int dealt = 0;
    run.rewards->OnInitialized.Subscribe([&] { ++dealt; });
    // Twenty deals on one board: each must replace the last in full and raise OnInitialized once.
    for (int round = 0; round < 20; ++round) {
        run.rewards->Initialize();
        std::vector<int> order;
        for (int i = 0; i < 9; ++i) {
            // The slot key gives the template, and the template number names the other keys. If
            // slot 0 stores 4, its amount is under GemRewardAmount4 and lies in [40, 45).
            const int k = run.Stored("RewardIndex" + std::to_string(i));
            order.push_back(k);
            EXPECT_EQ(run.Slot(i).Index(), k);
            const int amount = run.Stored("GemRewardAmount" + std::to_string(k));
            EXPECT_EQ(amount, run.Slot(i).Amount());
            EXPECT_GE(amount, templates[static_cast<std::size_t>(k)]->MinMax().x);
            EXPECT_LT(amount, templates[static_cast<std::size_t>(k)]->MinMax().y);
            if (k == 8) {
                EXPECT_EQ(amount, 10) << "a one-value range always gives its value";
            }
            EXPECT_EQ(run.Stored("GemRewardOpened" + std::to_string(k)), 0);
        }
        // Sorted, a permutation becomes exactly 0 to 8; a repeated or lost template would show
        // here.
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_EQ(dealt, 20);
    EXPECT_TRUE(run.rewards->Dealt());
}

TEST_F(RewardsTest, AClaimedChestStaysOpenOnItsSlotAfterARestartAndItsGemsStay) {
    // Kept outside the first run to compare with the second. The shuffle decides which slot holds
    // template 4, so it is searched for; a full deal contains it, which ends the search.
    int slot = 0, amount = 0;
    {
        GameRun run(file, templates);
        run.rewards->Initialize();
        while (run.Slot(slot).Index() != 4) ++slot;
        amount = run.Slot(slot).Amount();
        run.Slot(slot).Claim();
        // The flag is filed under template 4, not under the slot it landed on.
        EXPECT_EQ(run.Stored("GemRewardOpened4"), 1);
        EXPECT_EQ(Wallet::Get<Gems>().Amount(), amount);
        EXPECT_FALSE(run.rewards->Untouched());
        run.Frame();
    }
    GameRun again(file, templates);
    EXPECT_TRUE(again.rewards->Dealt());
    EXPECT_EQ(again.Slot(slot).Index(), 4);
    EXPECT_TRUE(again.Slot(slot).Claimed());
    EXPECT_EQ(again.Slot(slot).Amount(), amount);
    // Still a single payout: loading an opened chest does not pay again.
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), amount);
}

TEST_F(RewardsTest, TheBoardWritesItselfBackAfterTheWipeAtTheEndOfALevel) {
    std::vector<int> order, amounts;
    {
        GameRun run(file, templates);
        run.rewards->Initialize();
        run.Slot(2).Claim();
        for (int i = 0; i < 9; ++i) {
            order.push_back(run.Slot(i).Index());
            amounts.push_back(run.Slot(i).Amount());
        }
        // No frame has run before the wipe, so the commit below holds what is in the store after
        // it, and the second run can only find what the board put back.
        run.saves->Clear();
        run.Frame();
    }
    GameRun again(file, templates);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(again.Slot(i).Index(), order[static_cast<std::size_t>(i)]);
        EXPECT_EQ(again.Slot(i).Amount(), amounts[static_cast<std::size_t>(i)]);
        EXPECT_EQ(again.Slot(i).Claimed(), i == 2);
    }
}

TEST_F(RewardsTest, AStoredOrderThatNamesNoTemplateDealsAFreshBoardWithOneMessage) {
    struct Case {
        int slot, value;
    };
    for (const Case c : {Case{3, 12}, Case{0, -1}, Case{5, 1}}) {  // out of range, negative, template 1 twice
        {
            GameRun run(file, templates);
            // Writes a valid order over whatever the previous case dealt into the same file, so
            // that the one slot changed next is the sole fault.
            for (int i = 0; i < 9; ++i) run.engine.Preferences().SetInt("RewardIndex" + std::to_string(i), i);
            run.engine.Preferences().SetInt("RewardIndex" + std::to_string(c.slot), c.value);
            run.Frame();
        }
        // Must exist before the run, because the stored order is read while the run is being
        // built.
        Testing::LogCapture log;
        GameRun run(file, templates);
        ASSERT_EQ(log.warnings.size(), 1u) << c.value;
        // The message names the slot where reading failed. With template 1 on slots 1 and 5, that
        // is slot 5, the second to claim it.
        EXPECT_NE(log.warnings[0].find("RewardIndex" + std::to_string(c.slot)), std::string::npos) << log.warnings[0];
        std::vector<int> order;
        for (int i = 0; i < 9; ++i) order.push_back(run.Stored("RewardIndex" + std::to_string(i)));
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << c.value;
        EXPECT_TRUE(run.rewards->Dealt());
    }
}

TEST_F(RewardsTest, AnotherNumberOfTemplatesIsReportedAndGivesThatManySlots) {
    auto eight = Templates(8);
    Testing::LogCapture log;
    GameRun run(file, eight);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0], "The Number Of Rewards Is Not Equal To 9. Must Fix.");
    run.rewards->Initialize();
    EXPECT_EQ(run.rewards->Awards().size(), 8u);
    // Eight slots use the keys 0 to 7, so a ninth key must not appear.
    EXPECT_FALSE(run.engine.Preferences().HasKey("RewardIndex8"));
}

}  // namespace
