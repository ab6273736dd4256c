#pragma once
// Turns what a mixer reports into samples for a device: one cursor per voice, resampled from the
// clip's rate to the device's, looped, ramped on every change of volume so nothing clicks, and
// summed through a soft clipper so a pile of sounds saturates gently instead of wrapping.
//
// The mixer keeps each voice's time for the game; the cursors keep their own, in samples, so that
// what is heard is continuous however unevenly frames arrive. The caller says how much mixer
// time has passed since its previous render: a voice seen for the first time is heard from its
// start (it began within that time, and cutting its attack would be the most audible fault), and
// a voice that went within that time and was close to its end has simply ended and plays out.
// A voice that went in the middle (stopped) fades out over a few milliseconds.
//
// Everything is reserved up front: rendering in steady play allocates nothing. A clip is read
// during the render that follows its voice's end, never later.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioClip;

class AudioRender {
public:
    // How long a change of volume, a stop or a pause takes to be heard in full.
    static constexpr float RAMP_SECONDS = 0.005f;
    static constexpr std::size_t DEFAULT_CURSORS = 128;

    // Throws std::invalid_argument for a sample rate or channel count that is not positive.
    AudioRender(int sampleRate, int channels, std::size_t maxCursors = DEFAULT_CURSORS);

    // Fills `out` (interleaved frames of Channels() samples; every channel carries the same mono
    // mix) with what the mixer's voices sound like next. `sinceLastRender` is the mixer time, in
    // seconds, that passed since the previous render. Samples past the last whole frame are zeroed.
    void Render(const AudioMixer& mixer, std::span<float> out, float sinceLastRender);
    void Render(const AudioMixer& mixer, std::span<std::int16_t> out, float sinceLastRender);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    // The voices being followed, those fading out included.
    std::size_t CursorCount() const { return _cursors.size(); }
    // Forgets every voice at once (the device was reopened, the mixer replaced).
    void Clear() { _cursors.clear(); }

    // The gentle limiter the sum goes through: the identity up to a knee, then a curve that bends
    // towards full scale and never passes it.
    static float SoftClip(float sample);

private:
    enum class Ending : std::uint8_t { None, PlayOut, Fade };
    struct Cursor {
        AudioVoiceId id = 0;
        const AudioClip* clip = nullptr;
        double position = 0;  // in clip samples
        double step = 1;      // clip samples per device frame
        float gain = 0;       // heard now
        float target = 0;     // heard once the ramp is done
        float fadeStep = 0;   // gain per frame while fading out
        bool loop = false;
        bool seen = false;
        bool done = false;
        Ending ending = Ending::None;
    };
    static constexpr std::size_t BLOCK = 256;

    void Follow(const AudioMixer& mixer, std::size_t frames, float sinceLastRender);
    Cursor* Find(AudioVoiceId id);
    Cursor* Add();
    // Adds up to `frames` frames of the cursor into `mix`.
    void Mix(Cursor& cursor, float* mix, std::size_t frames, bool paused) const;
    template <class Sample>
    void RenderInto(const AudioMixer& mixer, std::span<Sample> out, float sinceLastRender);

    int _sampleRate;
    int _channels;
    float _rampStep;
    std::vector<Cursor> _cursors;  // reserved; never grows past its capacity
    std::array<float, BLOCK> _mix{};
};

}  // namespace engine
