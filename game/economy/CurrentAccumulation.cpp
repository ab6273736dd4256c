/*
 * Accumulate grows the pile period by period; both Claim overloads empty it through Pay, so they
 * share one rule for when a pile may be paid and signal only after it is back at 0.
 */
#include "game/economy/CurrentAccumulation.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/economy/Resources.h"

namespace Hatchvale {

void CurrentAccumulation::Accumulate() {
    // A negative Max counts as 0, because std::clamp below needs its lower bound no higher than
    // its upper one.
    const int max = std::max(_settings->Max, 0);
    if (_current >= max) return;
    // Summed in 64 bits so an authored Amount near the int limit cannot wrap past the clamp.
    const std::int64_t grown = static_cast<std::int64_t>(_current) + _settings->Amount;
    // With Amount 4 and Max 10 the pile goes 4, 8, 10.
    _current = static_cast<int>(std::clamp<std::int64_t>(grown, 0, max));
    OnUpdated.Raise();
}

bool CurrentAccumulation::Pay() {
    if (_current < _settings->Amount) return false;
    if (Resources* resources = MonoServices::Get<Resources>()) {
        if (IResource* balance = resources->Get(_settings->Resource)) balance->Add(_current);
    }
    _current = 0;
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
