#pragma once
// The one place sound sources play through. A source asks the main mixer for voices (its clip, or
// overlapping one-shots) and the mixer keeps their time; a device back end renders what Voice()
// reports. Audio follows real time, not the game's time scale: a paused or slowed game still
// sounds, as players expect of menus and fades. Pausing all sound is the mixer's own Paused().
//
// The mixer calls no source back: it reads a source's volume, mute and loop flag while the
// source's voices play, so a source stops its voices before it goes (disable, destruction).
#include <cstddef>
#include <cstdint>

namespace engine {

class AudioClip;
class AudioSource;

// Names one voice of one mixer; 0 names none. Ids are never reused within a run, across mixers too.
using AudioVoiceId = std::uint32_t;

// One voice as a back end renders it, at this moment.
struct AudioVoiceState {
    AudioVoiceId id = 0;  // follows the voice from one report to the next
    const AudioClip* clip = nullptr;
    const AudioSource* source = nullptr;
    // The source's volume times the one-shot's scale and the master volume; 0 while the source or
    // the mixer is muted.
    float volume = 0;
    float position = 0;  // seconds into the clip
    bool loop = false;
    bool oneShot = false;
};

class AudioMixer {
public:
    AudioMixer() = default;
    virtual ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The installed mixer, else a process-wide NullAudioMixer, so sources always keep time.
    static AudioMixer& Main();
    // Installs `mixer` (nullptr: the default one again). The mixer that stops being the main one
    // stops all its voices, so no source is left playing on a mixer that nobody advances.
    static void SetMain(AudioMixer* mixer);

    // A voice of `clip` for `source`; a one-shot never loops and does not count as the source's
    // clip. Returns 0 when nothing could be started.
    virtual AudioVoiceId Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void StopAll(const AudioSource& source) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(AudioVoiceId voice) const = 0;
    // Whether any voice of `source` plays, one-shots included.
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    // Seconds into the clip; 0 for a voice that does not play.
    virtual float Position(AudioVoiceId voice) const = 0;

    // Advances every voice by `deltaTime` seconds of real time; called once per frame.
    virtual void Update(float deltaTime) = 0;

    // The playing voices, in the order they started.
    virtual std::size_t VoiceCount() const = 0;
    virtual AudioVoiceState Voice(std::size_t index) const = 0;

    // The listener's settings, over every source.
    float MasterVolume() const { return _masterVolume; }
    void MasterVolume(float volume);  // clamped to 0..1
    bool Muted() const { return _muted; }
    void Muted(bool muted) { _muted = muted; }
    // While paused no voice advances; voices keep their place and still count as playing.
    bool Paused() const { return _paused; }
    void Paused(bool paused) { _paused = paused; }

protected:
    static AudioVoiceId NextVoiceId();
    // What a voice is heard at, from its source's volume and mute and the listener's settings.
    float Audible(const AudioSource& source, float volumeScale) const;

private:
    static inline AudioMixer* _main = nullptr;
    float _masterVolume = 1;
    bool _muted = false;
    bool _paused = false;
};

}  // namespace engine
