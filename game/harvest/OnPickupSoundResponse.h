#pragma once
// Plays one pooled copy of a sound at the moment of pickup.
#include "engine/scene/Component.h"

namespace Hatchvale {

class Audio;
class Pickable;

class OnPickupSoundResponse : public engine::Component {
public:
    // Authored.
    void SetPickable(Pickable* pickable) { _pickable = pickable; }
    void SetAudio(Audio* value) { _audio = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickup();

    Pickable* _pickable = nullptr;
    Audio* _audio = nullptr;
};

}  // namespace Hatchvale
