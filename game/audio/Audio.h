#pragma once
// One sound of the game: a pooled template around a sound source, started and ended by the play
// and stop strategies it is composed with. Callers take a copy from the template's pool, active,
// and play it in the same step; they neither stop nor return it. A finished copy stays out,
// silent, until its pool reclaims it for a later play.
#include "game/core/Poolable.h"

namespace Hatchvale {

class AudioPlay;
class AudioStop;

class Audio : public Poolable {
public:
    void Play();
    void Stop();

    // Authored.
    void SetPlay(AudioPlay* play) { _play = play; }
    void SetStop(AudioStop* stop) { _stop = stop; }

private:
    AudioPlay* _play = nullptr;
    AudioStop* _stop = nullptr;
};

}  // namespace Hatchvale
