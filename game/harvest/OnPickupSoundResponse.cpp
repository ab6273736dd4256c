/*
 * Takes a pooled copy for each pickup, staying silent without a template or a copy.
 */
#include "game/harvest/OnPickupSoundResponse.h"

#include "game/audio/Audio.h"

namespace Hatchvale {

void OnPickupSoundResponse::OnPickup() {
    if (!_audio) return;
    if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
}

}  // namespace Hatchvale
