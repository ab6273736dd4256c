#pragma once
// A requirement reached rather than paid: complete once a balance (the count of unlocked lands,
// for one) reaches Required. Nothing is spent. It completes again on every later change that
// still meets it; owners stop listening once they have what they wanted.
#include <algorithm>

#include "engine/core/Signal.h"
#include "engine/scene/Ref.h"
#include "game/economy/IAcquirable.h"

namespace Hatchvale {

class IResource;
class ResourceType;
class Resources;

class OwnedAcquirable : public IAcquirable {
public:
    // Reads the balance now; raises nothing, even when the balance already meets the requirement.
    OwnedAcquirable(AcquireType type, const ResourceType* resource, int required);
    ~OwnedAcquirable() override;

    AcquireType Type() const override { return _type; }
    bool Paused() const override { return _paused; }
    void Paused(bool paused) override { _paused = paused; }
    int Owed() const override { return std::max(0, _required - _reached); }
    int Required() const override { return _required; }
    void Tick() override {}
    engine::Signal<IAcquirable&>& OnUpdated() override { return _onUpdated; }
    engine::Signal<>& OnAcquired() override { return _onAcquired; }

    IResource* Resource() const { return _resource; }

private:
    void Check(IResource& balance);

    engine::Signal<IAcquirable&> _onUpdated;
    engine::Signal<> _onAcquired;
    // The balances belong to the Resources service; held weakly so that a purchase dropped after
    // the service is gone does not reach into it.
    engine::Ref<Resources> _resources;
    IResource* _resource = nullptr;
    AcquireType _type;
    int _reached = 0;  // the count so far
    int _required;
    bool _paused = false;
};

}  // namespace Hatchvale
