#pragma once
// What gems and keys share: an amount clamped into 0 ... a maximum, stored under a key of its
// own, written at every change. The store is wiped at the end of every level, and a currency is
// the player's own, not the level's: so after each wipe it writes its amount back at once rather
// than waiting for its next change (a quit in between would lose it at the next start).
#include <string>

#include "engine/core/Signal.h"
#include "game/economy/ICurrency.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesIntPersistence.h"

namespace Hatchvale {

class Currency : public ICurrency {
public:
    ~Currency() override = default;
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    engine::Signal<ICurrency&>& OnUpdated() override { return _onUpdated; }
    int Amount() const override { return _amount; }
    int Max() const { return _max; }
    void Add(int amount) override;
    void Remove(int amount) override;
    void Load() override;
    void Save() override;

    // Whether a save wipe will be followed by a write-back.
    bool FollowingWipes() const { return _onDeleted.Listening(); }
    // Joins the current SaveManager's wipe if not joined yet (a new scene brings a new one).
    void FollowWipes();

protected:
    // Reads the store under `key`, so construction loads the currency.
    Currency(std::string key, int max);

private:
    void Set(long long amount);

    engine::Signal<ICurrency&> _onUpdated;
    PreferencesIntPersistence _persistence;
    SaveWipeListener _onDeleted;
    int _max;
    int _amount = 0;
};

}  // namespace Hatchvale
