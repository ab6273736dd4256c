#pragma once
// How an Audio starts its sound: at once, as an overlapping one-shot, or fading in from silence.
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Hatchvale {

class AudioFader;
class AudioVolume;
class DurationCurve;

class AudioPlay : public engine::Component {
public:
    virtual void Play() = 0;
};

// Starts the source's clip from the beginning; a second play restarts it.
class InstantAudioPlay : public AudioPlay {
public:
    void Play() override;

    // Authored.
    void SetSource(engine::AudioSource* source) { _source = source; }

private:
    engine::AudioSource* _source = nullptr;
};

// Plays the source's clip once over whatever it already plays, so quick repeats layer.
class InstantOneShotAudioPlay : public AudioPlay {
public:
    void Play() override;

    // Authored.
    void SetSource(engine::AudioSource* source) { _source = source; }

private:
    engine::AudioSource* _source = nullptr;
};

// Starts the source, then fades it from silence up to its authored volume.
class FadeInAudioPlay : public AudioPlay {
public:
    void Play() override;

    // Authored.
    void SetFader(AudioFader* fader) { _fader = fader; }
    void SetVolume(AudioVolume* volume) { _volume = volume; }
    void SetSource(engine::AudioSource* source) { _source = source; }
    void SetSettings(const DurationCurve* settings) { _settings = settings; }

private:
    AudioFader* _fader = nullptr;
    AudioVolume* _volume = nullptr;
    engine::AudioSource* _source = nullptr;
    const DurationCurve* _settings = nullptr;
};

}  // namespace Hatchvale
