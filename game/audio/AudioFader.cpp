/*
 * Steps a volume along a curve once per frame. Begin stops the old fade, then starts Fade, whose
 * handle in _fade is what TryStop and Fading work on until the routine clears it.
 */
#include "game/audio/AudioFader.h"

#include <limits>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/AudioVolume.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void AudioFader::Begin(float from, float to, float duration, const engine::Curve& curve) {
    // Comes before the check, so the old fade ends even when no new one can start.
    TryStop();
    if (!_volume) {
        Debugger::Logger<WarningLogger>().Log(
            "AudioFader :: " + Object().Name() + " has no AudioVolume to fade. Must Fix.", &Object());
        return;
    }
    _fade = StartRoutine(Fade(from, to, duration, curve));
}

void AudioFader::TryStop() {
    if (!_fade) return;
    StopRoutine(_fade);
    _fade = {};
}

bool AudioFader::Fading() const { return _fade && RoutineRunning(_fade); }

engine::Routine AudioFader::Fade(float from, float to, float duration, const engine::Curve& curve) {
    float percentage = 0;
    do {
        // A fade without duration lands at once; dividing would give NaN on a frame that took no time.
        percentage += duration > 0 ? engine::Time::DeltaTime() / duration : std::numeric_limits<float>::infinity();
        const float shaped = engine::math::Clamp01(curve.Evaluate(percentage));
        // A fade from 0 to 0.8 with a shaped value of 0.5 sets 0.4.
        _volume->Set(from + (to - from) * shaped);
        co_await engine::Wait::Frame();
    } while (percentage <= 1);
    // Reached a frame after the last volume was set, so Fading stays true for that frame.
    _fade = {};
}

}  // namespace Hatchvale
