#include "game/audio/AudioStop.h"

#include "engine/audio/AudioSource.h"
#include "game/animation/DurationCurve.h"
#include "game/audio/AudioFader.h"
#include "game/audio/AudioVolume.h"

namespace Hatchvale {

void InstantAudioStop::Stop() {
    if (!HasSource(*this, "InstantAudioStop")) return;
    _source->Stop();
}

void FadeOutAudioStop::Stop() {
    if (!HasParts(*this, "FadeOutAudioStop")) return;
    if (!_source->IsPlaying()) return;
    // Always from the authored volume, whatever the volume was left at.
    _fader->Begin(_volume->Max(), AudioVolume::MIN, _settings->Duration, _settings->Curve);
}

}  // namespace Hatchvale
