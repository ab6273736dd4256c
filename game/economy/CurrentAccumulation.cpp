#include "game/economy/CurrentAccumulation.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/economy/Resources.h"

namespace Hatchvale {

void CurrentAccumulation::Accumulate() { AccumulatePeriods(1); }

int CurrentAccumulation::AccumulatePeriods(long long periods) {
    const int max = std::max(_settings->Max, 0);
    if (_current >= max || periods <= 0) return 0;
    // In 64 bits, and the periods cut to what can fill the pile from empty, so neither an authored
    // Amount near the int limit nor hours of periods can wrap past the clamp.
    const std::int64_t amount = _settings->Amount;
    const std::int64_t counted = amount > 0 ? std::min<std::int64_t>(periods, max / amount + 1) : 1;
    const std::int64_t grown = static_cast<std::int64_t>(_current) + amount * counted;
    const int before = _current;
    _current = static_cast<int>(std::clamp<std::int64_t>(grown, 0, max));
    Save();
    OnUpdated.Raise();
    return _current - before;
}

void CurrentAccumulation::Persist(std::string key) {
    _persistence.emplace(std::move(key), 0);
    _current = std::clamp(_persistence->Load(), 0, std::max(_settings->Max, 0));
    // Made while the level is built, so the first save in play finds its row.
    _persistence->Reserve();
}

void CurrentAccumulation::Save() {
    if (_persistence) _persistence->Save(_current);
}

bool CurrentAccumulation::Pay() {
    if (_current < _settings->Amount) return false;
    if (Resources* resources = MonoServices::Get<Resources>()) {
        if (IResource* balance = resources->Get(_settings->Resource)) balance->Add(_current);
    }
    _current = 0;
    Save();
    return true;
}

void CurrentAccumulation::Claim(engine::Vec3 harvester) {
    if (!Pay()) return;
    if (_player) {
        _player->Initialize(_settings->Resource);
        _player->Play(harvester, WithSound::Yes);
    }
    OnClaimed.Raise();
}

void CurrentAccumulation::Claim(const engine::Transform* /*at*/) {
    if (!Pay()) return;
    OnClaimed.Raise();
}

}  // namespace Hatchvale
