/*
 * Holds the process-wide choice of main mixer and the loudness rules that mixers share. Main()
 * falls back to a null mixer built on first use, and destroying the installed mixer brings that
 * fallback back. Audible() is silent when either side is muted.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
NullAudioMixer& DefaultMixer() {
    static NullAudioMixer mixer;
    return mixer;
}
}  // namespace

AudioMixer::~AudioMixer() {
    if (_main == this) _main = nullptr;
}

AudioMixer& AudioMixer::Main() { return _main ? *_main : DefaultMixer(); }

void AudioMixer::SetMain(AudioMixer* mixer) {
    // Both sides are resolved to real mixers first, so nullptr while the default is in use changes
    // nothing and stops nothing.
    AudioMixer& previous = Main();
    AudioMixer& next = mixer ? *mixer : DefaultMixer();
    if (&previous != &next) previous.StopAll();
    _main = mixer;
}

void AudioMixer::MasterVolume(float volume) { _masterVolume = math::Clamp01(volume); }

AudioVoiceId AudioMixer::NextVoiceId() {
    static AudioVoiceId next = 0;
    if (++next == 0) ++next;  // 0 names no voice
    return next;
}

float AudioMixer::Audible(const AudioSource& source, float volumeScale) const {
    if (_muted || source.Mute()) return 0;
    return source.Volume() * volumeScale * _masterVolume;
}

}  // namespace engine
