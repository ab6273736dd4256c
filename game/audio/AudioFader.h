#pragma once
// Moves an AudioVolume from one level to another along an easing curve, on scaled game time.
// One fade at a time: a new one cuts off the one running where it stands.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Curve;
}

namespace Hatchvale {

class AudioVolume;

class AudioFader : public engine::Component {
public:
    // Replaces any running fade. The first step is taken before this returns; the last one, with
    // the percentage just past 1, lands on the curve's end value. `curve` is an authored one and
    // must outlive the fade.
    void Begin(float from, float to, float duration, const engine::Curve& curve);
    // Stops the running fade, if any, leaving the volume where it is.
    void TryStop();
    bool Fading() const;

    // Authored.
    void SetVolume(AudioVolume* volume) { _volume = volume; }

private:
    engine::Routine Fade(float from, float to, float duration, const engine::Curve& curve);

    AudioVolume* _volume = nullptr;
    engine::RoutineHandle _fade;
};

}  // namespace Hatchvale
