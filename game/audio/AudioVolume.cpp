/*
 * Holds a source's volume within its authored level and its mute in step with Volume. Set leaves
 * the mute alone, so a fade goes on while the sound is muted.
 */
#include "game/audio/AudioVolume.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/Volume.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void AudioVolume::Awake() {
    _source = GetComponent<engine::AudioSource>();
    if (!_source) {
        Debugger::Logger<WarningLogger>().Log(
            "AudioVolume :: " + Object().Name() + " has no AudioSource on its object. Must Fix.", &Object());
        return;
    }
    // Must be read before the first Set, or a faded volume would become the ceiling.
    _max = _source->Volume();
}

void AudioVolume::OnEnable() {
    // OnUpdated is not heard while disabled, so the current mute is fetched here.
    if (_source) _source->Mute(Volume::Muted());
    Volume::OnUpdated.Subscribe(this, &AudioVolume::OnVolumeUpdated);
}

void AudioVolume::OnDisable() { Volume::OnUpdated.Unsubscribe(this, &AudioVolume::OnVolumeUpdated); }

void AudioVolume::Set(float volume) {
    if (_source) _source->Volume(engine::math::Clamp(volume, MIN, _max));
}

void AudioVolume::OnVolumeUpdated(bool muted) {
    if (_source) _source->Mute(muted);
}

}  // namespace Hatchvale
