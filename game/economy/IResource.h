#pragma once
// A balance of one resource kind, as the rest of the game talks to it. A balance stays within
// 0 ... MAX_BALANCE and a multiplier within MIN_MULTIPLIER ... MAX_MULTIPLIER whatever is asked.
#include <cstdint>
#include <limits>

#include "engine/core/Signal.h"

namespace Hatchvale {

class ResourceType;

class IResource {
public:
    static constexpr int MAX_BALANCE = std::numeric_limits<int>::max();
    static constexpr float MIN_MULTIPLIER = 1.f;
    static constexpr float MAX_MULTIPLIER = std::numeric_limits<float>::max();

    IResource() = default;
    virtual ~IResource() = default;
    IResource(const IResource&) = delete;
    IResource& operator=(const IResource&) = delete;

    virtual const ResourceType* Get() const = 0;
    // Raised with this balance after every write of Balance, also when the value did not change.
    virtual engine::Signal<IResource&>& OnUpdated() = 0;
    // Raised by Add with the amount asked for, not the change the clamp allowed.
    virtual engine::Signal<int>& OnAdded() = 0;
    // Raised with the stored multiplier after every write of Multiplier.
    virtual engine::Signal<float>& OnMultiplierUpdated() = 0;

    virtual int Balance() const = 0;
    virtual void Balance(int balance) = 0;
    virtual float Multiplier() const = 0;
    virtual void Multiplier(float multiplier) = 0;

    virtual void Add(int amount) = 0;
    virtual void Remove(int amount) = 0;

protected:
    // Sums and differences are formed in 64 bits, so nothing wraps before the clamp.
    static int ClampBalance(std::int64_t balance) {
        if (balance < 0) return 0;
        if (balance > MAX_BALANCE) return MAX_BALANCE;
        return static_cast<int>(balance);
    }
    // A NaN (an edited store, a bad division upstream) would poison every payout it scales, so it
    // counts as the lowest multiplier.
    static float ClampMultiplier(float multiplier) {
        if (!(multiplier >= MIN_MULTIPLIER)) return MIN_MULTIPLIER;
        if (multiplier > MAX_MULTIPLIER) return MAX_MULTIPLIER;
        return multiplier;
    }
};

}  // namespace Hatchvale
