/*
 * Stores a clip's samples at once or builds them on first request; both constructors take the
 * length from the sample count alone, so timing a clip never triggers the build.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

float LengthOf(const std::string& name, std::size_t count, int sampleRate) {
    if (sampleRate <= 0)
        throw std::invalid_argument("Audio clip \"" + name + "\": the sample rate must be positive, not " +
                                    std::to_string(sampleRate) + ".");
    return static_cast<float>(static_cast<double>(count) / sampleRate);
}

}  // namespace

// The length is computed from the members, not the moved-from parameters, so _name and _samples
// must stay declared before _length.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _sampleRate(sampleRate),
      _length(LengthOf(_name, _samples.size(), sampleRate)) {}

AudioClip::AudioClip(std::string name, std::size_t count, int sampleRate, std::function<std::vector<float>()> make)
    : _name(std::move(name)),
      _later(std::make_unique<Later>()),
      _sampleRate(sampleRate),
      _length(LengthOf(_name, count, sampleRate)) {
    _later->count = count;
    _later->make = std::move(make);
}

const std::vector<float>& AudioClip::Samples() const {
    if (_later)
        std::call_once(_later->made, [this] {
            // If make throws, the once flag stays unset and _samples untouched, so the next call
            // tries again.
            std::vector<float> made = _later->make ? _later->make() : std::vector<float>{};
            made.resize(_later->count, 0.0f);
            _samples = std::move(made);
            _later->make = nullptr;
            // Stored last, so a thread that sees true through Made() also sees the finished
            // samples.
            _later->done.store(true, std::memory_order_release);
        });
    return _samples;
}

AudioClip AudioClip::Silence(std::string name, float seconds, int sampleRate) {
    // A rate of 0 or less counts 0 samples here and is left for the constructor to reject.
    const double count = seconds > 0 && sampleRate > 0 ? std::round(static_cast<double>(seconds) * sampleRate) : 0;
    return AudioClip(std::move(name), std::vector<float>(static_cast<std::size_t>(count), 0.0f), sampleRate);
}

}  // namespace engine
