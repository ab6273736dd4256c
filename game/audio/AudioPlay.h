#pragma once
// How an Audio starts its sound: at once, as an overlapping one-shot, or fading in from silence.
#include "engine/scene/Component.h"
#include "game/audio/AudioParts.h"

namespace Hatchvale {

class AudioPlay : public engine::Component {
public:
    virtual void Play() = 0;
};

// Starts the source's clip from the beginning; a second play restarts it.
class InstantAudioPlay : public AudioPlay, public AudioSourcePart {
public:
    void Play() override;
};

// Plays the source's clip once over whatever it already plays, so quick repeats layer.
class InstantOneShotAudioPlay : public AudioPlay, public AudioSourcePart {
public:
    void Play() override;
};

// Starts the source, then fades it from silence up to its authored volume.
class FadeInAudioPlay : public AudioPlay, public AudioFadeParts {
public:
    void Play() override;
};

}  // namespace Hatchvale
