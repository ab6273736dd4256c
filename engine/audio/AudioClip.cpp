/*
 * Builds clips from samples and fixes their length in seconds at construction.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate), _length(0) {
    // Must precede the division below, which needs a non-zero rate.
    if (_sampleRate <= 0)
        throw std::invalid_argument("Audio clip \"" + _name + "\": the sample rate must be positive, not " +
                                    std::to_string(sampleRate) + ".");
    _length = static_cast<float>(static_cast<double>(_samples.size()) / _sampleRate);
}

AudioClip AudioClip::Silence(std::string name, float seconds, int sampleRate) {
    // 0.5 seconds at 44100 gives 22050 samples. A rate of zero or less gives none, and the
    // constructor then throws.
    const double count = seconds > 0 && sampleRate > 0 ? std::round(static_cast<double>(seconds) * sampleRate) : 0;
    return AudioClip(std::move(name), std::vector<float>(static_cast<std::size_t>(count), 0.0f), sampleRate);
}

}  // namespace engine
