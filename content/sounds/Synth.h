#pragma once
// The instruments the sounds are played on: each adds its notes into a track of samples at
// SAMPLE_RATE, growing it as needed, so that sounds are built up note by note.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Hatchvale::Content {

inline constexpr int SAMPLE_RATE = 22050;

inline std::size_t SamplesOf(float seconds) { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }

// A sound as it is made: its samples, or, when only measuring, how many there will be. Every
// instrument grows a track the same way in both cases, so a sound measured is exactly as long as
// the sound made, for a fraction of the cost.
class Track {
public:
    static Track Measuring() {
        Track track;
        track._measuring = true;
        return track;
    }
    bool Measured() const { return _measuring; }
    std::size_t Size() const { return _size; }
    // Grows to at least `size` samples. False when measuring: there is nothing to write into.
    bool Reach(std::size_t size) {
        if (size > _size) {
            _size = size;
            if (!_measuring) _samples.resize(size, 0.0f);
        }
        return !_measuring;
    }
    float& operator[](std::size_t i) { return _samples[i]; }
    std::vector<float>& Samples() { return _samples; }
    std::vector<float> Take() { return std::move(_samples); }

private:
    std::vector<float> _samples;
    std::size_t _size = 0;
    bool _measuring = false;
};

// White noise from a fixed seed, so every start makes the same sounds.
class Noise {
public:
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t _state = 0x2545F491u;
};

// A short tone with a soft attack and an exponential tail, closed by a brief fade so that it does
// not end on a click.
void AddTone(Track& samples, float start, float seconds, float frequency, float volume);

// A sound whose pitch glides from `from` towards `to` at `rate` per second, phase kept exact.
// `shape(t, phase)` gives the sample at `t` seconds into the sound.
template <class Shape>
void AddGlide(Track& samples, float start, float seconds, float from, float to, float rate, Shape shape) {
    const std::size_t first = SamplesOf(start);
    const std::size_t count = SamplesOf(seconds);
    if (!samples.Reach(first + count)) return;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float frequency = to + (from - to) * std::exp(-t * rate);
        phase += 2 * engine::PI * frequency / SAMPLE_RATE;
        samples[first + i] += shape(t, static_cast<float>(phase));
    }
}

// A bright, bell-like ping: a strong fundamental and a quickly fading inharmonic overtone.
void AddPing(Track& samples, float start, float frequency, float volume);

// A soft pop: a sine that jumps up an octave and a half and dies away at once.
void AddPop(Track& samples, float start, float volume);

// A music note: a pair of slightly detuned sines added into a loop, wrapping past its end so
// that the loop has no seam. `attack` and `release` in seconds; `decay` per second while held.
void AddNote(Track& loop, float start, float held, float frequency, float volume, float attack, float release,
             float decay);

// The frequency of a MIDI note number (69 is the A at 440 Hz).
float Midi(int note);

// Scales the samples so that the loudest is `peak`.
void Normalise(Track& samples, float peak);

}  // namespace Hatchvale::Content
