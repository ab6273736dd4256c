#pragma once
// How an Audio ends its sound: at once, or by fading it out (the source plays on, silent).
#include "engine/scene/Component.h"
#include "game/audio/AudioParts.h"

namespace Hatchvale {

class AudioStop : public engine::Component {
public:
    virtual void Stop() = 0;
};

class InstantAudioStop : public AudioStop, public AudioSourcePart {
public:
    void Stop() override;
};

// Only a playing source fades, from its authored volume down to silence. It is not stopped
// afterwards, so a fade-in later starts the clip over rather than resuming it.
class FadeOutAudioStop : public AudioStop, public AudioFadeParts {
public:
    void Stop() override;
};

}  // namespace Hatchvale
