/*
 * Offsets the object from its rest position with three fading sine waves. Shake sets the phases
 * and restarts the clock, LateUpdate moves the object each frame, and Stop ends the shake by
 * restoring the rest position.
 */
#include "game/player/CameraShaker.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/ShakePreset.h"

namespace Hatchvale {

void CameraShaker::Awake() { _rest = GetTransform().LocalPosition(); }

void CameraShaker::Shake(const ShakePreset& preset, std::optional<std::uint64_t> seed) {
    // During a shake the position includes an offset, so the earlier rest is kept; otherwise
    // repeated shakes would shift the object.
    if (!Shaking()) _rest = GetTransform().LocalPosition();
    engine::Random seeded(seed.value_or(0));
    engine::Random& random = seed ? seeded : engine::Random::Main();
    for (float& phase : _phase) phase = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Only the pointer is kept, so the preset must outlive the shake.
    _preset = &preset;
    _elapsed = 0;
}

void CameraShaker::Stop() {
    if (!Shaking()) return;
    _preset = nullptr;
    GetTransform().LocalPosition(_rest);
}

void CameraShaker::LateUpdate() {
    if (!_preset) return;
    _elapsed += engine::Time::DeltaTime();
    // Testing the duration first also keeps the division below from dividing by zero.
    if (_preset->Duration <= 0 || _elapsed >= _preset->Duration) {
        Stop();
        return;
    }
    // Amplitude 0.4 and duration 2 give a strength of 0.3 at 0.5 seconds.
    const float strength = _preset->Amplitude * (1.0f - _elapsed / _preset->Duration);
    const float turn = 2.0f * std::numbers::pi_v<float> * _preset->Frequency * _elapsed;
    float offset[3];
    for (int axis = 0; axis < 3; ++axis) offset[axis] = strength * std::sin(turn * AXIS_RATE[axis] + _phase[axis]);
    GetTransform().LocalPosition(_rest + engine::Vec3{offset[0], offset[1], offset[2]});
}

}  // namespace Hatchvale
