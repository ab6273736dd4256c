#pragma once
// A requirement reached rather than paid: complete once a count that the game keeps (the unlocked
// lands, the dragon kinds raised) reaches Required. Nothing is spent. It completes again on every
// later change that still meets it; owners stop listening once they have what they wanted.
#include <algorithm>

#include "engine/core/Signal.h"
#include "game/economy/IAcquirable.h"

namespace Hatchvale {

class ReachedAcquirable : public IAcquirable {
public:
    AcquireType Type() const override { return _type; }
    bool Paused() const override { return _paused; }
    void Paused(bool paused) override { _paused = paused; }
    int Owed() const override { return std::max(0, _required - _reached); }
    int Required() const override { return _required; }
    void Tick() override {}
    engine::Signal<IAcquirable&>& OnUpdated() override { return _onUpdated; }
    engine::Signal<>& OnAcquired() override { return _onAcquired; }

protected:
    ReachedAcquirable(AcquireType type, int required) : _type(type), _required(required) {}
    // The count when the requirement is made; raises nothing.
    void Start(int count) { _reached = count; }
    // The count after a change: updated, and complete when it meets the requirement.
    void Reach(int count) {
        _reached = count;
        _onUpdated.Raise(*this);
        if (_reached >= _required) _onAcquired.Raise();
    }

private:
    engine::Signal<IAcquirable&> _onUpdated;
    engine::Signal<> _onAcquired;
    AcquireType _type;
    int _reached = 0;  // the count so far
    int _required;
    bool _paused = false;
};

}  // namespace Hatchvale
