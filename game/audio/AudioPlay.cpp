/*
 * Starts a source's clip in one of three ways, each giving up after a warning when an authored
 * part is missing.
 */
#include "game/audio/AudioPlay.h"

#include "engine/audio/AudioSource.h"
#include "game/animation/DurationCurve.h"
#include "game/audio/AudioFader.h"
#include "game/audio/AudioVolume.h"

namespace Hatchvale {

void InstantAudioPlay::Play() {
    if (!HasSource(*this, "InstantAudioPlay")) return;
    _source->Play();
}

void InstantOneShotAudioPlay::Play() {
    if (!HasSource(*this, "InstantOneShotAudioPlay")) return;
    _source->PlayOneShot(_source->Clip());
}

void FadeInAudioPlay::Play() {
    if (!HasParts(*this, "FadeInAudioPlay")) return;
    // Begin takes its first fade step before returning, so the volume is reset within the same
    // call that starts the source.
    _source->Play();
    // Always from silence, whatever the volume was left at.
    _fader->Begin(AudioVolume::MIN, _volume->Max(), _settings->Duration, _settings->Curve);
}

}  // namespace Hatchvale
