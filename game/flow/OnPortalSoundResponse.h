#pragma once
// Plays one pooled copy of a sound whenever the player walks into a portal. It listens to the
// class-wide portal signal, so one response in the main scene serves every map.
#include "engine/scene/Component.h"

namespace Hatchvale {

class Audio;

class OnPortalSoundResponse : public engine::Component {
public:
    // Authored.
    void SetAudio(Audio* value) { _audio = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEntered();

    Audio* _audio = nullptr;
};

}  // namespace Hatchvale
