/*
 * Writes of the balance, the wipe's Reset included, go through Balance(int), so each one is
 * clamped and signalled.
 */
#include "game/economy/OwnedResource.h"

#include <cstdint>

namespace Hatchvale {

OwnedResource::OwnedResource(const ResourceType* type) : Type(type) { _onDeleted.Listen([this] { Reset(); }); }

void OwnedResource::Balance(int balance) {
    _balance = ClampBalance(balance);
    _onUpdated.Raise(*this);
}

void OwnedResource::Multiplier(float multiplier) {
    _multiplier = ClampMultiplier(multiplier);
    _onMultiplierUpdated.Raise(_multiplier);
}

void OwnedResource::Add(int amount) {
    Balance(ClampBalance(static_cast<std::int64_t>(_balance) + amount));
    // Raised after OnUpdated, with the balance already changed.
    _onAdded.Raise(amount);
}

// Removing 5 from 3 gives -2, stored as 0.
void OwnedResource::Remove(int amount) { Balance(ClampBalance(static_cast<std::int64_t>(_balance) - amount)); }

void OwnedResource::Reset() { Balance(0); }

}  // namespace Hatchvale
