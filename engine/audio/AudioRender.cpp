#include "engine/audio/AudioRender.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Below the knee the mix passes untouched, so a few quiet sounds are heard exactly as made.
constexpr float KNEE = 0.6f;

float ToSample(float value, float) { return value; }
std::int16_t ToSample(float value, std::int16_t) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

AudioRender::AudioRender(int sampleRate, int channels, std::size_t maxCursors)
    : _sampleRate(sampleRate), _channels(channels), _rampStep(0) {
    if (sampleRate <= 0)
        throw std::invalid_argument("Audio render: the sample rate must be positive, not " +
                                    std::to_string(sampleRate) + ".");
    if (channels <= 0)
        throw std::invalid_argument("Audio render: the channel count must be positive, not " +
                                    std::to_string(channels) + ".");
    _rampStep = 1.0f / (RAMP_SECONDS * static_cast<float>(sampleRate));
    _cursors.reserve(std::max<std::size_t>(maxCursors, 1));
}

float AudioRender::SoftClip(float sample) {
    const float magnitude = std::fabs(sample);
    if (magnitude <= KNEE) return sample;
    // tanh has slope 1 at 0, so the curve joins the straight part without a kink.
    const float over = (magnitude - KNEE) / (1 - KNEE);
    return std::copysign(KNEE + (1 - KNEE) * std::tanh(over), sample);
}

void AudioRender::Render(const AudioMixer& mixer, std::span<float> out, float sinceLastRender) {
    RenderInto(mixer, out, sinceLastRender);
}

void AudioRender::Render(const AudioMixer& mixer, std::span<std::int16_t> out, float sinceLastRender) {
    RenderInto(mixer, out, sinceLastRender);
}

template <class Sample>
void AudioRender::RenderInto(const AudioMixer& mixer, std::span<Sample> out, float sinceLastRender) {
    const auto channels = static_cast<std::size_t>(_channels);
    const std::size_t frames = out.size() / channels;
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(frames * channels), out.end(), Sample{});
    Follow(mixer, frames, sinceLastRender);
    const bool paused = mixer.Paused();

    for (std::size_t first = 0; first < frames; first += BLOCK) {
        const std::size_t count = std::min(BLOCK, frames - first);
        std::fill_n(_mix.begin(), count, 0.0f);
        for (Cursor& cursor : _cursors)
            if (!cursor.done) Mix(cursor, _mix.data(), count, paused);
        Sample* target = out.data() + first * channels;
        for (std::size_t i = 0; i < count; ++i) {
            const Sample sample = ToSample(SoftClip(_mix[i]), Sample{});
            for (std::size_t c = 0; c < channels; ++c) *target++ = sample;
        }
    }
    // A voice the mixer no longer has is not kept past this render: its clip may go next. One
    // that played to its end stays, silent, while the mixer still counts it, so it is not
    // taken for a new voice.
    std::erase_if(_cursors, [](const Cursor& c) { return c.ending != Ending::None; });
}

void AudioRender::Follow(const AudioMixer& mixer, std::size_t frames, float sinceLastRender) {
    const double lead = std::max(0.0f, sinceLastRender);
    const std::size_t voices = mixer.VoiceCount();
    for (Cursor& cursor : _cursors) cursor.seen = false;
    for (std::size_t v = 0; v < voices; ++v) {
        const AudioVoiceState voice = mixer.Voice(v);
        if (Cursor* known = Find(voice.id)) {
            known->seen = true;
            known->target = std::max(0.0f, voice.volume);
            known->loop = voice.loop;
        }
    }

    // The voices that went: first, so that they can make room for new ones if every cursor is taken.
    const double leadFrames = lead * _sampleRate + 2;
    for (Cursor& cursor : _cursors) {
        if (cursor.seen) continue;
        const double left = (static_cast<double>(cursor.clip->Samples().size()) - cursor.position) / cursor.step;
        if (!cursor.loop && left <= leadFrames && left <= static_cast<double>(frames)) {
            cursor.ending = Ending::PlayOut;
            continue;
        }
        // Down to silence within this render however short it is, so no stop is cut off hard.
        cursor.ending = Ending::Fade;
        cursor.target = 0;
        const float within = frames > 0 ? cursor.gain / static_cast<float>(frames) : cursor.gain;
        cursor.fadeStep = std::max(_rampStep, within);
    }

    for (std::size_t v = 0; v < voices; ++v) {
        const AudioVoiceState voice = mixer.Voice(v);
        if (!voice.clip || voice.clip->Samples().empty() || Find(voice.id)) continue;
        const double rate = voice.clip->SampleRate();
        const auto size = static_cast<double>(voice.clip->Samples().size());
        double position = std::max(0.0, static_cast<double>(voice.position) - lead) * rate;
        if (position >= size) {
            if (!voice.loop) continue;
            position = std::fmod(position, size);
        }
        Cursor* cursor = Add();
        if (!cursor) continue;
        cursor->id = voice.id;
        cursor->clip = voice.clip;
        cursor->position = position;
        cursor->step = rate / _sampleRate;
        cursor->target = std::max(0.0f, voice.volume);
        // From its first sample a clip has its own attack; picked up midway it fades in.
        cursor->gain = position == 0 && !mixer.Paused() ? cursor->target : 0;
        cursor->loop = voice.loop;
        cursor->seen = true;
    }
}

AudioRender::Cursor* AudioRender::Find(AudioVoiceId id) {
    for (Cursor& cursor : _cursors)
        if (cursor.id == id && cursor.ending == Ending::None) return &cursor;
    return nullptr;
}

AudioRender::Cursor* AudioRender::Add() {
    if (_cursors.size() < _cursors.capacity()) return &_cursors.emplace_back();
    // Full: a voice on its way out makes room before a new one goes unheard.
    for (Cursor& cursor : _cursors)
        if (cursor.ending != Ending::None) {
            cursor = Cursor{};
            return &cursor;
        }
    return nullptr;
}

void AudioRender::Mix(Cursor& cursor, float* mix, std::size_t frames, bool paused) const {
    const std::vector<float>& samples = cursor.clip->Samples();
    const std::size_t size = samples.size();
    const auto length = static_cast<double>(size);
    const bool fading = cursor.ending == Ending::Fade;
    // A paused mixer holds every voice in place; the ramp down to silence still plays.
    const float target = paused && cursor.ending == Ending::None ? 0.0f : cursor.target;
    const float step = fading ? cursor.fadeStep : _rampStep;
    float gain = cursor.gain;
    double position = cursor.position;
    for (std::size_t i = 0; i < frames; ++i) {
        if (gain != target) gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
        if (paused && gain == 0 && cursor.ending == Ending::None) break;
        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float a = samples[index];
        const float b = index + 1 < size ? samples[index + 1] : cursor.loop ? samples[0] : 0.0f;
        mix[i] += (a + (b - a) * fraction) * gain;
        position += cursor.step;
        if (position >= length) {
            if (!cursor.loop) {
                cursor.done = true;
                break;
            }
            position = std::fmod(position, length);
        }
        if (fading && gain == 0) {
            cursor.done = true;
            break;
        }
    }
    cursor.gain = gain;
    cursor.position = position;
}

}  // namespace engine
