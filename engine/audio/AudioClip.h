#pragma once
// A sound as the mixer plays it: mono float PCM at one sample rate. The game synthesises its
// sounds, so a clip is made from samples in code; whoever makes a clip keeps it alive for as long
// as any source may play it.
//
// A clip may be made later: it is told how many samples it will have, so its length is known at
// once, and how to make them, which runs the first time the samples are asked for (on whichever
// thread asks first; another asking meanwhile waits for it). A run that never renders sound, such
// as a headless one, which only times its voices, never makes any.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws std::invalid_argument, naming the clip, for a sample rate that is not positive.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    // Samples made by `make` when first asked for. `count` is how many it makes: more are cut,
    // fewer are padded with silence, so the length never changes.
    AudioClip(std::string name, std::size_t count, int sampleRate, std::function<std::vector<float>()> make);
    // A silent clip of `seconds` (rounded to whole samples), for timing-only uses.
    static AudioClip Silence(std::string name, float seconds, int sampleRate);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const;
    // Makes the samples now if they are made later and not made yet.
    void Prepare() const { (void)Samples(); }
    // Whether the samples exist yet (always, for a clip made from samples).
    bool Made() const { return !_later || _later->done.load(std::memory_order_acquire); }
    int SampleRate() const { return _sampleRate; }
    // Length in seconds.
    float Length() const { return _length; }

private:
    struct Later {
        std::once_flag made;
        std::atomic<bool> done{false};
        std::size_t count = 0;
        std::function<std::vector<float>()> make;
    };
    std::string _name;
    mutable std::vector<float> _samples;
    std::unique_ptr<Later> _later;
    int _sampleRate;
    float _length;
};

}  // namespace engine
