#include "game/audio/AudioPlay.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/DurationCurve.h"
#include "game/audio/AudioFader.h"
#include "game/audio/AudioVolume.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

namespace {
void ReportMissing(const engine::Component& play, const char* kind, const char* field) {
    Debugger::Logger<WarningLogger>().Log(
        std::string(kind) + " :: " + play.Object().Name() + " has no " + field + ". Must Fix.", &play.Object());
}
}  // namespace

void InstantAudioPlay::Play() {
    if (!_source) return ReportMissing(*this, "InstantAudioPlay", "_source");
    _source->Play();
}

void InstantOneShotAudioPlay::Play() {
    if (!_source) return ReportMissing(*this, "InstantOneShotAudioPlay", "_source");
    _source->PlayOneShot(_source->Clip());
}

void FadeInAudioPlay::Play() {
    if (!_source) return ReportMissing(*this, "FadeInAudioPlay", "_source");
    if (!_fader) return ReportMissing(*this, "FadeInAudioPlay", "_fader");
    if (!_volume) return ReportMissing(*this, "FadeInAudioPlay", "_volume");
    if (!_settings) return ReportMissing(*this, "FadeInAudioPlay", "_settings");
    _source->Play();
    // Always from silence, whatever the volume was left at.
    _fader->Begin(AudioVolume::MIN, _volume->Max(), _settings->Duration, _settings->Curve);
}

}  // namespace Hatchvale
