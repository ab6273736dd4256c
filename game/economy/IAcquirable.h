#pragma once
// Something the player obtains by meeting a requirement: a price paid from a balance, a balance
// to reach, a number of dragon kinds to raise. Owners tick it and listen for OnAcquired; price
// tags listen to OnUpdated.
#include "engine/core/Signal.h"
#include "game/economy/AcquireType.h"

namespace Hatchvale {

class IAcquirable {
public:
    IAcquirable() = default;
    virtual ~IAcquirable() = default;
    IAcquirable(const IAcquirable&) = delete;
    IAcquirable& operator=(const IAcquirable&) = delete;

    virtual AcquireType Type() const = 0;
    virtual bool Paused() const = 0;
    virtual void Paused(bool paused) = 0;
    // What is still owed, 0 once complete: a paid price counts down as units are paid; a reached
    // one is what its count still lacks of Required.
    virtual int Owed() const = 0;
    virtual int Required() const = 0;
    virtual void Tick() = 0;
    // Whether a tick now may pay, complete or tell anyone anything; false while nobody pays, when
    // a tick only resets the purchase's own pace. An owner that keeps the purchase alive through
    // a tick (its completion may release it) need not take a count for such a tick.
    virtual bool Paying() const { return true; }
    // Raised with this acquirable after every change of Owed.
    virtual engine::Signal<IAcquirable&>& OnUpdated() = 0;
    virtual engine::Signal<>& OnAcquired() = 0;

    // A purchase can begin with nothing owed: saved in the frame its last unit was paid, with the
    // game gone before its owner moved on (an egg hatches a frame later), or a count already met
    // when the purchase is made. Its owner calls this once it listens, so the purchase completes
    // at once instead of waiting for a payment or a change that never comes.
    void CompleteIfNothingOwed() {
        if (Owed() <= 0) OnAcquired().Raise();
    }
};

}  // namespace Hatchvale
