#include "game/economy/Resource.h"

#include <cstdint>
#include <string>

namespace Hatchvale {

Resource::Resource(const ResourceType* type, const BalanceProvider* starting)
    : Type(type),
      _persistence(std::in_place, "Resource-" + type->Name(), StartingBalance(starting, type)),
      _floatPersistence(std::in_place, "Resource-" + type->Name() + "_Multiplier", 1.f),
      _provider(starting) {
    // Through the setters, so a value edited out of range is clamped and the fixed value written
    // back; nobody listens yet, so nothing is signalled to anyone.
    Multiplier(_floatPersistence->Load());
    _onDeleted.Listen([this] { Reset(); });
    Balance(_persistence->Load());
}

Resource::Resource(const ResourceType* type, InMemory) : Type(type) {
    _onDeleted.Listen([this] { Reset(); });
}

void Resource::Balance(int balance) {
    _balance = ClampBalance(balance);
    if (_persistence) _persistence->Save(_balance);
    _onUpdated.Raise(*this);
}

void Resource::Multiplier(float multiplier) {
    _multiplier = ClampMultiplier(multiplier);
    _onMultiplierUpdated.Raise(_multiplier);
    if (_floatPersistence) _floatPersistence->Save(_multiplier);
}

void Resource::Add(int amount) {
    Balance(ClampBalance(static_cast<std::int64_t>(_balance) + amount));
    _onAdded.Raise(amount);
}

void Resource::Remove(int amount) { Balance(ClampBalance(static_cast<std::int64_t>(_balance) - amount)); }

void Resource::Reset() { Balance(StartingBalance(_provider, Type)); }

}  // namespace Hatchvale
