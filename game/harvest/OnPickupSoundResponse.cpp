/*
 * Takes a copy of the assigned sound from its pool and plays it when the pickable raises OnPickup;
 * without a sound or a copy, the pickup stays silent.
 */
#include "game/harvest/OnPickupSoundResponse.h"

#include "game/audio/Audio.h"
#include "game/harvest/Pickable.h"

namespace Hatchvale {

void OnPickupSoundResponse::OnEnable() {
    if (_pickable) _pickable->OnPickup.Subscribe(this, &OnPickupSoundResponse::OnPickup);
}

void OnPickupSoundResponse::OnDisable() {
    if (_pickable) _pickable->OnPickup.Unsubscribe(this, &OnPickupSoundResponse::OnPickup);
}

void OnPickupSoundResponse::OnPickup() {
    if (!_audio) return;
    if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
}

}  // namespace Hatchvale
