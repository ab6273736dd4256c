/*
 * Keeps a bounded list of playing voices in start order and moves their positions forward with
 * time, without producing sound. Start adds entries, the stop calls and Update remove them, and
 * the queries read them back. Entries hold plain pointers that Update and Voice dereference, so a
 * source or clip must outlive its voices or have them stopped first.
 */
#include "engine/audio/NullAudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// A limit of 0 becomes 1, so that Start has an entry to erase when the list is full.
NullAudioMixer::NullAudioMixer(std::size_t maxVoices) : _maxVoices(std::max<std::size_t>(maxVoices, 1)) {
    _voices.reserve(_maxVoices);
}

AudioVoiceId NullAudioMixer::Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
    if (_voices.size() >= _maxVoices) _voices.erase(_voices.begin());
    Entry entry;
    entry.id = NextVoiceId();
    entry.source = &source;
    entry.clip = &clip;
    entry.volumeScale = std::max(volumeScale, 0.0f);
    entry.oneShot = oneShot;
    _voices.push_back(entry);
    return entry.id;
}

void NullAudioMixer::Stop(AudioVoiceId voice) {
    if (voice == 0) return;
    std::erase_if(_voices, [voice](const Entry& e) { return e.id == voice; });
}

void NullAudioMixer::StopAll(const AudioSource& source) {
    std::erase_if(_voices, [&source](const Entry& e) { return e.source == &source; });
}

bool NullAudioMixer::IsPlaying(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(), [&source](const Entry& e) { return e.source == &source; });
}

float NullAudioMixer::Position(AudioVoiceId voice) const {
    const Entry* entry = Find(voice);
    return entry ? entry->position : 0.0f;
}

void NullAudioMixer::Update(float deltaTime) {
    // Written as a negated test so that a NaN step is rejected too.
    if (Paused() || !(deltaTime > 0)) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        // Survivors are copied towards the front; `kept` never passes `i`, so no unread entry is
        // overwritten.
        Entry entry = _voices[i];
        entry.position += deltaTime;
        const float length = entry.clip->Length();
        if (entry.position >= length) {
            // A clip without length cannot loop: it would wrap forever within one frame.
            if (!Loops(entry) || length <= 0) continue;
            // Keeps the overshoot: a 2 s loop at 1.9 advanced by 0.5 reaches 2.4 and goes on from
            // 0.4.
            entry.position = std::fmod(entry.position, length);
        }
        _voices[kept++] = entry;
    }
    _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(kept), _voices.end());
}

AudioVoiceState NullAudioMixer::Voice(std::size_t index) const {
    AudioVoiceState state;
    if (index >= _voices.size()) return state;
    const Entry& entry = _voices[index];
    state.id = entry.id;
    state.clip = entry.clip;
    state.source = entry.source;
    state.volume = Audible(*entry.source, entry.volumeScale);
    state.position = entry.position;
    state.loop = Loops(entry);
    state.oneShot = entry.oneShot;
    return state;
}

const NullAudioMixer::Entry* NullAudioMixer::Find(AudioVoiceId voice) const {
    if (voice == 0) return nullptr;
    for (const Entry& entry : _voices)
        if (entry.id == voice) return &entry;
    return nullptr;
}

// Asked of the source each time, so changing its Loop() affects a clip already playing.
bool NullAudioMixer::Loops(const Entry& entry) const { return !entry.oneShot && entry.source->Loop(); }

}  // namespace engine
