#pragma once
// A balance of one resource kind. A saved one is kept in the preferences store under "Resource-" +
// the kind's name, with its multiplier under the same key + "_Multiplier"; every write goes to the
// store at once. One held in memory only (the counter of unlocked lands, which the level rebuilds
// every time it is built) starts at 0. A wipe of the save puts the balance back to the kind's
// starting balance (0 in memory) and leaves the multiplier alone.
#include <optional>

#include "engine/core/Signal.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceType.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesFloatPersistence.h"
#include "game/persistence/PreferencesIntPersistence.h"

namespace Hatchvale {

class Resource : public IResource {
public:
    // Loads the kind's saved values (clamped and written back) and listens to the save wipe.
    // `starting` may be null: every kind then starts at 0.
    Resource(const ResourceType* type, const BalanceProvider* starting);
    struct InMemory {};
    Resource(const ResourceType* type, InMemory);

    const ResourceType* Type;

    const ResourceType* Get() const override { return Type; }
    engine::Signal<IResource&>& OnUpdated() override { return _onUpdated; }
    engine::Signal<int>& OnAdded() override { return _onAdded; }
    engine::Signal<float>& OnMultiplierUpdated() override { return _onMultiplierUpdated; }

    int Balance() const override { return _balance; }
    void Balance(int balance) override;
    float Multiplier() const override { return _multiplier; }
    void Multiplier(float multiplier) override;

    void Add(int amount) override;
    void Remove(int amount) override;

    // Back to the starting balance; runs when the whole save is deleted.
    void Reset();

    static int StartingBalance(const BalanceProvider* starting, const ResourceType* type) {
        return starting ? starting->Get(type) : 0;
    }

private:
    engine::Signal<IResource&> _onUpdated;
    engine::Signal<int> _onAdded;
    engine::Signal<float> _onMultiplierUpdated;
    float _multiplier = 1;
    int _balance = 0;
    std::optional<PreferencesIntPersistence> _persistence;  // both empty in memory
    std::optional<PreferencesFloatPersistence> _floatPersistence;
    const BalanceProvider* _provider = nullptr;
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
