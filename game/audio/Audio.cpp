/*
 * Forwards Play and Stop to the authored strategies; a missing one costs a warning that names the
 * object, and the caller carries on without the sound being started or ended.
 */
#include "game/audio/Audio.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/AudioPlay.h"
#include "game/audio/AudioStop.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void Audio::Play() {
    if (_play) {
        _play->Play();
        return;
    }
    Debugger::Logger<WarningLogger>().Log("Audio :: " + Object().Name() + " has no _play. Must Fix.", &Object());
}

void Audio::Stop() {
    if (_stop) {
        _stop->Stop();
        return;
    }
    Debugger::Logger<WarningLogger>().Log("Audio :: " + Object().Name() + " has no _stop. Must Fix.", &Object());
}

}  // namespace Hatchvale
