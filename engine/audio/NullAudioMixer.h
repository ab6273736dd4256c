#pragma once
// The headless mixer: it plays no samples but keeps every voice's time exactly, so tests, the
// headless game and a device back end (which renders Voice() from it) agree on what is heard.
// Voices live in one array reserved up front: starting, stopping and advancing never allocate.
// When every voice is taken, a new one replaces the oldest, so the newest sound is heard.
#include <cstddef>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class NullAudioMixer : public AudioMixer {
public:
    static constexpr std::size_t DEFAULT_VOICES = 64;

    explicit NullAudioMixer(std::size_t maxVoices = DEFAULT_VOICES);

    AudioVoiceId Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) override;
    void Stop(AudioVoiceId voice) override;
    void StopAll(const AudioSource& source) override;
    void StopAll() override { _voices.clear(); }
    bool IsPlaying(AudioVoiceId voice) const override { return Find(voice) != nullptr; }
    bool IsPlaying(const AudioSource& source) const override;
    float Position(AudioVoiceId voice) const override;

    void Update(float deltaTime) override;

    std::size_t VoiceCount() const override { return _voices.size(); }
    AudioVoiceState Voice(std::size_t index) const override;
    std::size_t MaxVoices() const { return _maxVoices; }

private:
    struct Entry {
        AudioVoiceId id = 0;
        const AudioSource* source = nullptr;
        const AudioClip* clip = nullptr;
        float position = 0;
        float volumeScale = 1;
        bool oneShot = false;
    };
    const Entry* Find(AudioVoiceId voice) const;
    bool Loops(const Entry& entry) const;

    std::vector<Entry> _voices;  // in start order
    std::size_t _maxVoices;
};

}  // namespace engine
