#include "game/audio/AudioStop.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/DurationCurve.h"
#include "game/audio/AudioFader.h"
#include "game/audio/AudioVolume.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

namespace {
void ReportMissing(const engine::Component& stop, const char* kind, const char* field) {
    Debugger::Logger<WarningLogger>().Log(
        std::string(kind) + " :: " + stop.Object().Name() + " has no " + field + ". Must Fix.", &stop.Object());
}
}  // namespace

void InstantAudioStop::Stop() {
    if (!_source) return ReportMissing(*this, "InstantAudioStop", "_source");
    _source->Stop();
}

void FadeOutAudioStop::Stop() {
    if (!_source) return ReportMissing(*this, "FadeOutAudioStop", "_source");
    if (!_fader) return ReportMissing(*this, "FadeOutAudioStop", "_fader");
    if (!_volume) return ReportMissing(*this, "FadeOutAudioStop", "_volume");
    if (!_settings) return ReportMissing(*this, "FadeOutAudioStop", "_settings");
    if (!_source->IsPlaying()) return;
    // Always from the authored volume, whatever the volume was left at.
    _fader->Begin(_volume->Max(), AudioVolume::MIN, _settings->Duration, _settings->Curve);
}

}  // namespace Hatchvale
