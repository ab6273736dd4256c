/*
 * Checks that gems and keys stay within their ranges, are written to the store and signal their
 * changes. The engine's preferences are the store: a test puts an amount there or changes a
 * currency from the wallet, then compares what is held with what is stored.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/runtime/Engine.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/persistence/SaveManager.h"

namespace {

using namespace Hatchvale;
// The trailing underscore keeps these names apart from the standard INT_MAX and INT_MIN macros.
constexpr int INT_MAX_ = std::numeric_limits<int>::max();
constexpr int INT_MIN_ = std::numeric_limits<int>::min();

struct CurrencyTest : ::testing::Test {
    CurrencyTest() {
        engine::Scene::BuildScope build(engine.GetScene());
        engine.GetScene().CreateObject("Services").AddComponent<SaveManager>();
    }
    engine::Engine engine;  // an in-memory store as the main one
    // Refers to the engine's store, so it must stay declared after the engine.
    engine::PreferencesStore& store = engine.Preferences();
};

enum class Kind { Gems, Keys };

struct ChangeCase {
    const char* name;
    Kind kind;
    int start;
    bool add;
    int amount;
    int expected;
};

// Results outside the range stop at its ends: 2 + 5 keys give 3, not 7. Removing INT_MIN is the
// hardest case, since its negation does not fit an int; 7 gems then end at the largest int.
TEST_F(CurrencyTest, ChangesAreClampedWrittenAndSignalledOnce) {
    const ChangeCase cases[] = {
        {"two keys plus a pickup of five is three", Kind::Keys, 2, true, 5, 3},
        {"removing a key with none left stays at zero", Kind::Keys, 0, false, 1, 0},
        {"a negative add takes away", Kind::Keys, 3, true, -2, 1},
        {"gems grow freely", Kind::Gems, 10, true, 140, 150},
        {"gems stop at the largest int without wrapping", Kind::Gems, INT_MAX_ - 1, true, 5, INT_MAX_},
        {"removing the most negative int does not wrap", Kind::Gems, 7, false, INT_MIN_, INT_MAX_},
        {"removing more gems than held leaves zero", Kind::Gems, 7, false, INT_MAX_, 0},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Currency& currency = c.kind == Kind::Gems ? static_cast<Currency&>(Wallet::Get<Gems>())
                                                  : static_cast<Currency&>(Wallet::Get<Keys>());
        const char* key = c.kind == Kind::Gems ? Gems::KEY : Keys::KEY;
        store.SetInt(key, c.start);
        // Loading comes before the subscription, so a signal raised by it would not be counted.
        currency.Load();
        int raised = 0;
        int seen = -1;
        engine::SignalToken token = currency.OnUpdated().Subscribe([&](ICurrency& updated) {
            ++raised;
            seen = updated.Amount();
            EXPECT_EQ(store.GetInt(key, -1), updated.Amount()) << "written before the signal";
        });
        if (c.add)
            currency.Add(c.amount);
        else
            currency.Remove(c.amount);
        // The handler refers to locals of this pass while the currency lives on, so it has to go
        // before the pass ends.
        currency.OnUpdated().Unsubscribe(token);
        EXPECT_EQ(currency.Amount(), c.expected);
        EXPECT_EQ(store.GetInt(key, -1), c.expected);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(seen, c.expected);
    }
}

// Load is not called here, so Wallet::Get has to bring in the stored amounts itself: 7 keys become
// 3 and -4 gems become 0.
TEST_F(CurrencyTest, LoadClampsTheStoredAmountAndWritesItBack) {
    store.SetInt(Keys::KEY, 7);
    store.SetInt(Gems::KEY, -4);
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 3);
    EXPECT_EQ(store.GetInt(Keys::KEY), 3);
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 0);
    EXPECT_EQ(store.GetInt(Gems::KEY, -1), 0);
}

TEST_F(CurrencyTest, GemsAndKeysKeepDistinctKeys) {
    Wallet::Get<Gems>().Add(150);
    Wallet::Get<Keys>().Add(2);
    EXPECT_STRNE(Gems::KEY, Keys::KEY);
    // The literal pins the stored name of the gems; changing Gems::KEY would lose amounts already
    // saved under it.
    EXPECT_EQ(store.GetInt("Currency"), 150);
    EXPECT_EQ(store.GetInt(Keys::KEY), 2);
}

TEST_F(CurrencyTest, SaveWritesWithoutASignal) {
    ICurrency& gems = Wallet::Get<Gems>();
    gems.Add(12);
    // Add has already written the 12, so the store is emptied to make sure that the amount found
    // below comes from Save.
    store.DeleteAll();
    int raised = 0;
    engine::SignalToken token = gems.OnUpdated().Subscribe([&](ICurrency&) { ++raised; });
    gems.Save();
    gems.OnUpdated().Unsubscribe(token);
    EXPECT_EQ(store.GetInt(Gems::KEY), 12);
    EXPECT_EQ(raised, 0);
}

}  // namespace
