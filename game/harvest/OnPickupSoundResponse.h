#pragma once
// Plays one pooled copy of a sound at the moment of pickup.
#include "game/harvest/OnPickupResponse.h"

namespace Hatchvale {

class Audio;

class OnPickupSoundResponse : public OnPickupResponse {
public:
    // Authored.
    void SetAudio(Audio* value) { _audio = value; }

private:
    void OnPickup() override;

    Audio* _audio = nullptr;
};

}  // namespace Hatchvale
