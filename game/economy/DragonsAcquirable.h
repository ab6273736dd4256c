#pragma once
// A requirement on the number of dragon kinds raised so far; complete once it reaches Required,
// and again on every later count change that still meets it.
#include <algorithm>

#include "engine/core/Signal.h"
#include "game/core/InterfaceRef.h"
#include "game/economy/IAcquirable.h"

namespace Hatchvale {

class IDragonKinds;

class DragonsAcquirable : public IAcquirable {
public:
    // Reads the count now; raises nothing, even when it already meets the requirement.
    DragonsAcquirable(AcquireType type, int required);
    ~DragonsAcquirable() override;

    AcquireType Type() const override { return _type; }
    bool Paused() const override { return _paused; }
    void Paused(bool paused) override { _paused = paused; }
    int Owed() const override { return std::max(0, _required - _reached); }
    int Required() const override { return _required; }
    void Tick() override {}
    engine::Signal<IAcquirable&>& OnUpdated() override { return _onUpdated; }
    engine::Signal<>& OnAcquired() override { return _onAcquired; }

private:
    void Check();

    engine::Signal<IAcquirable&> _onUpdated;
    engine::Signal<> _onAcquired;
    InterfaceRef<IDragonKinds> _dragons;
    AcquireType _type;
    int _reached = 0;  // the count so far
    int _required;
    bool _paused = false;
};

}  // namespace Hatchvale
