#pragma once
// A balance held in memory only (the counter of unlocked lands, which the level rebuilds every
// time it is built). It starts at 0 and goes back to 0 when the save is wiped.
#include "engine/core/Signal.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceType.h"
#include "game/economy/SaveWipeListener.h"

namespace Hatchvale {

class OwnedResource : public IResource {
public:
    explicit OwnedResource(const ResourceType* type);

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

    // Back to 0; runs when the whole save is deleted.
    void Reset();

private:
    engine::Signal<IResource&> _onUpdated;
    engine::Signal<int> _onAdded;
    engine::Signal<float> _onMultiplierUpdated;
    float _multiplier = 1;
    int _balance = 0;
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
