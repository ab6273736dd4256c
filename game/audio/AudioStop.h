#pragma once
// How an Audio ends its sound: at once, or by fading it out (the source plays on, silent).
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Hatchvale {

class AudioFader;
class AudioVolume;
class DurationCurve;

class AudioStop : public engine::Component {
public:
    virtual void Stop() = 0;
};

class InstantAudioStop : public AudioStop {
public:
    void Stop() override;

    // Authored.
    void SetSource(engine::AudioSource* source) { _source = source; }

private:
    engine::AudioSource* _source = nullptr;
};

// Only a playing source fades, from its authored volume down to silence. It is not stopped
// afterwards, so a fade-in later starts the clip over rather than resuming it.
class FadeOutAudioStop : public AudioStop {
public:
    void Stop() override;

    // Authored.
    void SetFader(AudioFader* fader) { _fader = fader; }
    void SetSource(engine::AudioSource* source) { _source = source; }
    void SetVolume(AudioVolume* volume) { _volume = volume; }
    void SetSettings(const DurationCurve* settings) { _settings = settings; }

private:
    AudioFader* _fader = nullptr;
    engine::AudioSource* _source = nullptr;
    AudioVolume* _volume = nullptr;
    const DurationCurve* _settings = nullptr;
};

}  // namespace Hatchvale
