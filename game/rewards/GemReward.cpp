/*
 * Keeps a gem chest's amount and opened flag in two stored integers and pays the amount into the
 * wallet on claiming. Initialize has to run first: until it names the two entries, loading and
 * saving return without effect.
 */
#include "game/rewards/GemReward.h"

#include "engine/core/Random.h"
#include "game/economy/Gems.h"
#include "game/economy/Wallet.h"

namespace Hatchvale {

void GemReward::Initialize(int index) {
    _index = index;
    // Index 3 uses the entries GemRewardAmount3 and GemRewardOpened3.
    _amountName.emplace(GEM_REWARD_AMOUNT + std::to_string(index), 0);
    _claimedName.emplace(GEM_REWARD_CLAIMED + std::to_string(index), 0);
    Load();
}

void GemReward::Load() {
    // Both names are set together in Initialize, so checking one covers the other.
    if (!_amountName) return;
    _amount = _amountName->Load();
    Claimed(_claimedName->Load() == 1);
}

void GemReward::Restart() {
    Claimed(false);
    _amount = engine::Random::Main().Range(_minMax.x, _minMax.y);
    Save();
}

void GemReward::Claim() {
    Gems& gems = Wallet::Get<Gems>();
    gems.Add(_amount);
    gems.Save();
    Claimed(true);
    Save();
}

void GemReward::Save() {
    if (!_amountName) return;
    _amountName->Save(_amount);
    _claimedName->Save(Claimed() ? 1 : 0);
}

// The index, amount and entry names are not copied here.
std::unique_ptr<Reward> GemReward::Copy() const {
    auto copy = std::make_unique<GemReward>();
    copy->_minMax = _minMax;
    copy->Template(this);
    return copy;
}

}  // namespace Hatchvale
