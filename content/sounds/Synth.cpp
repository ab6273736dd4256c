/*
 * Adds notes and effects into a track of float samples by summing, so sounds may overlap in any
 * order. One-shot sounds extend the track as they need, while loop notes wrap around a length set
 * beforehand. Normalise belongs last, as anything added afterwards could exceed the chosen peak.
 */
#include "content/sounds/Synth.h"

#include <algorithm>

namespace Hatchvale::Content {

namespace {

// A sine kept by rotating a phasor: a multiply-add per sample instead of a sin(), which keeps
// the seconds of music cheap to make at start-up.
class Sine {
public:
    explicit Sine(double frequency)
        : _stepCos(std::cos(2 * engine::PI * frequency / SAMPLE_RATE)),
          _stepSin(std::sin(2 * engine::PI * frequency / SAMPLE_RATE)) {}
    float Next() {
        const auto out = static_cast<float>(_sin);
        // Both new values need the old pair, so the new cosine waits in `c` until the sine has
        // used `_cos`.
        const double c = _cos * _stepCos - _sin * _stepSin;
        _sin = _sin * _stepCos + _cos * _stepSin;
        _cos = c;
        return out;
    }

private:
    double _stepCos, _stepSin;
    double _cos = 1, _sin = 0;
};

}  // namespace

void AddTone(Track& samples, float start, float seconds, float frequency, float volume) {
    const auto first = static_cast<std::size_t>(start * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(seconds * SAMPLE_RATE);
    // The track must extend to the tone's end before samples are indexed; when Reach answers
    // false, nothing is written.
    if (!samples.Reach(first + count)) return;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float left = static_cast<float>(count - i) / SAMPLE_RATE;
        // A 10 ms rise and a 15 ms fall at the end avoid clicks, whatever level the decay has left
        // by then.
        const float envelope = std::min(1.0f, t / 0.01f) * std::min(1.0f, left / 0.015f) * std::exp(-t * 6.0f);
        const float wave = std::sin(2 * engine::PI * frequency * t) + 0.3f * std::sin(4 * engine::PI * frequency * t);
        samples[first + i] += volume * envelope * wave;
    }
}

void AddPing(Track& samples, float start, float frequency, float volume) {
    AddGlide(samples, start, 0.3f, frequency, frequency, 1, [volume](float t, float phase) {
        const float attack = std::min(1.0f, t / 0.002f);
        // The overtone at 2.76 times the pitch is not a harmonic, which sounds metallic. It fades
        // first: after 0.1 s it has 2 percent of its level left, the main tone 25.
        return volume * attack *
               (std::sin(phase) * std::exp(-t * 14) + 0.3f * std::sin(phase * 2.76f) * std::exp(-t * 40));
    });
}

void AddPop(Track& samples, float start, float volume) {
    AddGlide(samples, start, 0.14f, 280, 820, 40, [volume](float t, float phase) {
        const float attack = std::min(1.0f, t / 0.003f);
        // At the end of the 0.14 s the decay has brought the level to about 1 percent, so the pop
        // needs no separate fade.
        return volume * attack * std::exp(-t * 32) * std::sin(phase);
    });
}

// Needs a track already reached to its full length, as MakeMusic does first; the size is the
// modulus for wrapping.
void AddNote(Track& loop, float start, float held, float frequency, float volume, float attack, float release,
             float decay) {
    // A loop keeps its length: measuring, a note adds nothing.
    if (loop.Measured() || loop.Size() == 0) return;
    // Two slightly detuned voices beat slowly against each other: 440 becomes 439.34 and 440.66,
    // about 1.3 swells per second.
    Sine low(frequency * 0.9985), high(frequency * 1.0015);
    const std::size_t first = SamplesOf(start);
    const std::size_t count = SamplesOf(held + release);
    const std::size_t heldCount = SamplesOf(held);
    // The exponentials as a factor per sample: the music has minutes of notes to make.
    const double decayStep = std::exp(-static_cast<double>(decay) / SAMPLE_RATE);
    // Falls by a factor of exp(-4), to about 2 percent, over the whole release.
    const double releaseStep = std::exp(-4.0 / (static_cast<double>(release) * SAMPLE_RATE));
    double fall = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float rise = std::min(1.0f, t / attack);
        // The smooth curve starts and ends the attack with no slope: a quarter of the way in, it
        // is at 0.16.
        float envelope = rise * rise * (3 - 2 * rise) * static_cast<float>(fall);
        fall *= decayStep;
        if (i >= heldCount) {
            fall *= releaseStep;
            envelope *= 1 - (t - held) / release;  // down to nothing, not just nearly
        }
        // A tail past the end lands on the loop's start. In the music, the last chord starts at 9
        // s, is held for 3 and rings 1.6 s into the opening.
        loop[(first + i) % loop.Size()] += volume * envelope * 0.5f * (low.Next() + high.Next());
    }
}

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880.
float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

void Normalise(Track& track, float peak) {
    std::vector<float>& samples = track.Samples();
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // A silent or empty track is left alone, which avoids dividing by zero. Quiet tracks are
    // raised as well as loud ones lowered: a loudest sample of 1.5 and a peak of 0.6 scale
    // everything by 0.4.
    if (loudest > 0)
        for (float& s : samples) s *= peak / loudest;
}

}  // namespace Hatchvale::Content
