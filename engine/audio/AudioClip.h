#pragma once
// A sound as the mixer plays it: mono float PCM at one sample rate. The game synthesises its
// sounds at start-up, so a clip is made from samples in code; whoever makes a clip keeps it alive
// for as long as any source may play it.
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws std::invalid_argument, naming the clip, for a sample rate that is not positive.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    // A silent clip of `seconds` (rounded to whole samples), for timing-only uses.
    static AudioClip Silence(std::string name, float seconds, int sampleRate);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    // Length in seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
    float _length;
};

}  // namespace engine
