#pragma once
// What the ways to start and to end an Audio's sound are authored with: the source alone for the
// instant ones; the source, its fader, its volume and the fade's length and curve for the fades.
namespace engine {
class AudioSource;
class Component;
}  // namespace engine

namespace Hatchvale {

class AudioFader;
class AudioVolume;
class DurationCurve;

class AudioSourcePart {
public:
    // Authored.
    void SetSource(engine::AudioSource* source) { _source = source; }

protected:
    // False, with a warning naming the component of that kind, when it has no source.
    bool HasSource(const engine::Component& self, const char* kind) const;

    engine::AudioSource* _source = nullptr;
};

class AudioFadeParts : public AudioSourcePart {
public:
    // Authored.
    void SetFader(AudioFader* fader) { _fader = fader; }
    void SetVolume(AudioVolume* volume) { _volume = volume; }
    void SetSettings(const DurationCurve* settings) { _settings = settings; }

protected:
    // False, with a warning naming the first part the component of that kind lacks.
    bool HasParts(const engine::Component& self, const char* kind) const;

    AudioFader* _fader = nullptr;
    AudioVolume* _volume = nullptr;
    const DurationCurve* _settings = nullptr;
};

}  // namespace Hatchvale
