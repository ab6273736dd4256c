#pragma once
// The sound card: an SDL audio device fed from the main thread with what the main mixer's voices
// sound like. The device is queue-based, not callback-based, so there is no audio thread touching
// the game's state and nothing to lock; the price is a small, steady latency (the queue ahead).
//
// No device is not an error: without a sound card, or when SDL cannot open one, the game says so
// in one line and plays on in silence.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioRender.h"

namespace engine {

class SdlAudio {
public:
    static constexpr int WANTED_RATE = 48000;
    // In real time the queue is topped up to this much sound every frame, so that a frame that
    // comes late does not run the device dry, while a new sound is never heard much later.
    static constexpr float AHEAD_SECONDS = 0.08f;
    // In fast mode a real device cannot keep up; beyond this much queued the sound is dropped
    // rather than piling up without end. The disk driver keeps everything: it is a recording.
    static constexpr float MAX_FAST_QUEUE_SECONDS = 1.0f;

    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default output device (48 kHz if it has it, else what it gives) and starts it.
    // Returns whether a device is open; when not, it has said why in one line.
    bool Open();
    bool IsOpen() const { return _device != 0; }

    // Whether frames come in real time (a window) or faster (offscreen); in real time until told.
    void RealTime(bool realTime) { _realTime = realTime; }
    // Once per frame, after the frame advanced the main mixer by `frameSeconds`. In real time it
    // keeps about AHEAD_SECONDS queued; otherwise (frames faster than real time, offscreen) it
    // queues exactly the frame's worth, so a recording keeps the game's time.
    void Render(float frameSeconds);

    // Stops the device. Under the "disk" driver it first waits for the queue to be written out,
    // so the file holds everything rendered. Safe to call when nothing is open, and again.
    void Close();

    int SampleRate() const { return _rate; }
    int Channels() const { return _channels; }
    // The SDL audio driver in use ("pulseaudio", "alsa", "disk" ...); empty when nothing is open.
    const std::string& Driver() const { return _driver; }
    // Sound waiting in the device's queue.
    float QueuedSeconds() const;

private:
    void Queue(std::size_t frames, bool keep);
    std::size_t QueuedFrames() const;

    std::uint32_t _device = 0;
    int _rate = 0;
    int _channels = 0;
    std::size_t _deviceFrames = 0;  // one buffer of the device
    std::string _driver;
    std::optional<AudioRender> _render;
    std::vector<float> _buffer;  // reserved at open: rendering never allocates
    double _owed = 0;            // fractions of a frame carried to the next, in fast mode
    float _sinceRender = 0;      // mixer time not yet rendered
    bool _realTime = true;
};

}  // namespace engine
