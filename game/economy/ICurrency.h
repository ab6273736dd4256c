#pragma once
// A currency the player owns besides the map's resources (gems, keys). Amounts are whole, never
// negative and capped by each currency; every change is written to the store at once.
#include "engine/core/Signal.h"

namespace Hatchvale {

class ICurrency {
public:
    virtual ~ICurrency() = default;
    // Raised with the currency after every set of its amount (stored and written first).
    virtual engine::Signal<ICurrency&>& OnUpdated() = 0;
    virtual int Amount() const = 0;
    virtual void Add(int amount) = 0;
    virtual void Remove(int amount) = 0;
    // Sets the amount to the stored one (clamped, written back, signalled).
    virtual void Load() = 0;
    // Writes the amount to the store without a signal.
    virtual void Save() = 0;
};

}  // namespace Hatchvale
