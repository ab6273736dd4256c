/*
 * Changes of the amount funnel through Set, which clamps, stores and then signals, so a listener
 * reads an amount already saved.
 */
#include "game/economy/Currency.h"

#include <algorithm>
#include <utility>

namespace Hatchvale {

Currency::Currency(std::string key, int max) : _persistence(std::move(key), 0), _max(max) {
    Load();
    FollowWipes();
}

// Widening to 64 bits first keeps the sum from wrapping: 2147483647 plus 1 reaches Set as
// 2147483648 and is clamped.
void Currency::Add(int amount) { Set(static_cast<long long>(_amount) + amount); }

void Currency::Remove(int amount) { Set(static_cast<long long>(_amount) - amount); }

void Currency::Load() { Set(_persistence.Load()); }

void Currency::Save() {
    FollowWipes();
    _persistence.Save(_amount);
}

void Currency::FollowWipes() {
    if (!_onDeleted.Listening()) _onDeleted.Listen([this] { _persistence.Save(_amount); });
}

void Currency::Set(long long amount) {
    FollowWipes();
    _amount = static_cast<int>(std::clamp<long long>(amount, 0, _max));
    _persistence.Save(_amount);
    _onUpdated.Raise(*this);
}

}  // namespace Hatchvale
