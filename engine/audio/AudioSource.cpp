/*
 * Turns a component's play and stop requests into voices on the main mixer, and remembers just
 * enough to take them back. _voice names the clip's own voice, while _played says that some voice,
 * one-shots included, was started since the last Stop(). Stop(), OnDisable() and the destructor
 * use _played to leave the mixer alone when nothing was started.
 */
#include "engine/audio/AudioSource.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AudioSource::~AudioSource() {
    // Only a source that ever played touches the mixer: a source may go after the last mixer
    // did (at exit).
    if (_played) AudioMixer::Main().StopAll(*this);
}

void AudioSource::Clip(const AudioClip* clip) {
    // Assigning the same clip again returns early, so it does not interrupt playback.
    if (clip == _clip) return;
    if (_voice) {
        AudioMixer::Main().Stop(_voice);
        _voice = 0;
    }
    _clip = clip;
}

void AudioSource::Volume(float volume) { _volume = math::Clamp01(volume); }

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!_clip) {
        Log::Warning("Audio source on \"" + Object().Name() + "\" was told to play without a clip.", &Object());
        return;
    }
    AudioMixer& mixer = AudioMixer::Main();
    // Before the first Play() _voice is 0, which the mixer has to accept as naming no voice.
    mixer.Stop(_voice);
    _voice = mixer.Start(*this, *_clip, 1, false);
    _played = true;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Log::Warning("Audio source on \"" + Object().Name() + "\" was given no clip to play once.", &Object());
        return;
    }
    // The id is dropped, so a one-shot can be cut short only through StopAll() for the whole
    // source.
    AudioMixer::Main().Start(*this, *clip, volumeScale, true);
    _played = true;
}

void AudioSource::Stop() {
    if (_played) AudioMixer::Main().StopAll(*this);
    _voice = 0;
    _played = false;
}

// _played stays set after voices end by themselves, so the mixer has the final word.
bool AudioSource::IsPlaying() const { return _played && AudioMixer::Main().IsPlaying(*this); }

float AudioSource::Time() const { return _voice ? AudioMixer::Main().Position(_voice) : 0.0f; }

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay(const char* what) const {
    if (Enabled() && Object().ActiveInHierarchy()) return true;
    // Playing a sleeping source would leave a voice that no disable can stop.
    Log::Warning(std::string("Audio source on \"") + Object().Name() + "\" cannot " + what +
                     " while it is inactive or disabled.",
                 &Object());
    return false;
}

}  // namespace engine
