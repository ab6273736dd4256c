/*
 * Listens to the portal signal only between enable and disable; with no sound set, or no copy
 * handed out, entering stays silent.
 */
#include "game/flow/OnPortalSoundResponse.h"

#include "game/audio/Audio.h"
#include "game/flow/Portal.h"

namespace Hatchvale {

void OnPortalSoundResponse::OnEnable() { Portal::OnEntered.Subscribe(this, &OnPortalSoundResponse::OnEntered); }

void OnPortalSoundResponse::OnDisable() { Portal::OnEntered.Unsubscribe(this, &OnPortalSoundResponse::OnEntered); }

void OnPortalSoundResponse::OnEntered() {
    if (!_audio) return;
    if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
}

}  // namespace Hatchvale
