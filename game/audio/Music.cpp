/*
 * Takes one Audio copy at Awake and forwards Play and Stop to it as long as it is alive; calls
 * made before Awake or after the copy's end only log a warning.
 */
#include "game/audio/Music.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void Music::Awake() {
    if (!_template) {
        Debugger::Logger<WarningLogger>().Log("Music :: " + Object().Name() + " has no Audio template. Must Fix.",
                                              &Object());
        return;
    }
    _audio = _template->Get<Audio>(PoolCopy::Active);
    // With _playOnAwake off, a copy that could not be taken is first reported by Play or Stop.
    if (_playOnAwake && HasInstance()) _audio->Play();
}

void Music::Play() {
    if (HasInstance()) _audio->Play();
}

void Music::Stop() {
    if (HasInstance()) _audio->Stop();
}

bool Music::HasInstance() const {
    if (_audio.Alive()) return true;
    Debugger::Logger<WarningLogger>().Log("Music :: " + Object().Name() + " has no music to play. Must Fix.",
                                          &Object());
    return false;
}

}  // namespace Hatchvale
