#pragma once
// A sound source on a scene object: its clip, played with Play() (restarting it) or layered with
// PlayOneShot(), at a volume and mute of its own, through the main AudioMixer. Deactivating,
// disabling or destroying the source stops everything it plays, as a pooled copy that is taken
// back must fall silent.
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    // Changing the clip stops the clip playing; one-shots go on.
    const AudioClip* Clip() const { return _clip; }
    void Clip(const AudioClip* clip);
    float Volume() const { return _volume; }
    void Volume(float volume);  // clamped to 0..1
    bool Loop() const { return _loop; }
    void Loop(bool loop) { _loop = loop; }
    // A muted source keeps playing, unheard.
    bool Mute() const { return _mute; }
    void Mute(bool mute) { _mute = mute; }

    // Starts the clip from its beginning, cutting off the clip if it was playing. Does nothing
    // without a clip or on an inactive or disabled source.
    void Play();
    // Plays `clip` once over whatever this source already plays, at Volume() times `volumeScale`.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    // The clip or any one-shot is playing.
    bool IsPlaying() const;
    // Seconds into the clip started by Play(); 0 when it is not playing.
    float Time() const;

protected:
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
    AudioVoiceId _voice = 0;
    bool _played = false;  // some voice may still be out on the mixer
};

}  // namespace engine
