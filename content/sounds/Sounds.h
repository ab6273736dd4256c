#pragma once
// The sound of the game, made by code: the short effects and the looping music that the sound
// templates play. Every start makes the same samples. Each clip is measured at once and made the
// first time its samples are asked for.
#include <deque>

#include "engine/audio/AudioClip.h"

namespace Hatchvale::Content {

// Appends Unlock, Report, Collect, Pickup, Hit, Pop, Portal, Music, Hatch and Evolve to `clips`.
void MakeSounds(std::deque<engine::AudioClip>& clips);

}  // namespace Hatchvale::Content
