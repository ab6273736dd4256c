/*
 * Switches the hit volume on and off by the animator's progress through the swing state, checked
 * at every update.
 */
#include "game/harvest/HarvestSwing.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Hatchvale {

void HarvestSwing::SetVolume(engine::Collider* volume) {
    _volume = volume;
    if (_volume) _volume->Enabled(Live());
}

bool HarvestSwing::Live() const {
    if (!_animator || _animator->CurrentState() != _state) return false;
    const float time = _animator->NormalizedTime();
    // Drops the passes already done: 2.5 becomes 0.5, inside the default window of 0.4 up to but
    // excluding 0.6.
    const float pass = time - std::floor(time);
    return pass >= _from && pass < _to;
}

void HarvestSwing::Update() {
    if (!_volume) return;
    const bool live = Live();
    if (_volume->Enabled() != live) _volume->Enabled(live);
}

}  // namespace Hatchvale
