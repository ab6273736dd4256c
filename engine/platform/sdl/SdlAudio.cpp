#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int WANTED_CHANNELS = 2;
constexpr Uint16 WANTED_FRAMES = 512;  // about 11 ms at 48 kHz
// What one render works on at most; a longer frame is rendered in several pieces.
constexpr float CHUNK_SECONDS = 0.1f;

void Notice(const std::string& why) { Log::Warning("No sound: " + why + "; the game plays on in silence."); }

}  // namespace

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open() {
    if (_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Notice(std::string("SDL could not start its audio (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = WANTED_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = WANTED_CHANNELS;
    wanted.samples = WANTED_FRAMES;
    SDL_AudioSpec obtained{};
    // The format stays float (SDL converts for the card); rate, channels and buffer are the card's.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &obtained,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0 || obtained.freq <= 0 || obtained.channels == 0) {
        Notice(std::string("no audio device could be opened (") + SDL_GetError() + ")");
        if (device != 0) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    _device = device;
    _rate = obtained.freq;
    _channels = obtained.channels;
    _deviceFrames = obtained.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    _render.emplace(_rate, _channels);
    _buffer.assign(static_cast<std::size_t>(std::ceil(CHUNK_SECONDS * static_cast<float>(_rate))) *
                       static_cast<std::size_t>(_channels),
                   0.0f);
    _owed = 0;
    _sinceRender = 0;
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudio::Render(float frameSeconds) {
    if (!_device) return;
    if (frameSeconds > 0) _sinceRender += frameSeconds;
    if (_realTime) {
        // A device that pulls big buffers needs more than that queued, or it runs dry between them.
        const double ahead =
            std::max<double>(AHEAD_SECONDS * static_cast<float>(_rate), 1.5 * static_cast<double>(_deviceFrames));
        const std::size_t queued = QueuedFrames();
        const auto target = static_cast<std::size_t>(ahead);
        if (queued < target) Queue(target - queued, true);
        return;
    }
    _owed += std::max(0.0f, frameSeconds) * static_cast<float>(_rate);
    const double whole = std::floor(_owed);
    _owed -= whole;
    const bool keep = _driver == "disk" || QueuedSeconds() < MAX_FAST_QUEUE_SECONDS;
    // Rendered even when dropped, so the voices stay where the game's time has them.
    Queue(static_cast<std::size_t>(whole), keep);
}

void SdlAudio::Queue(std::size_t frames, bool keep) {
    const auto channels = static_cast<std::size_t>(_channels);
    const std::size_t chunk = _buffer.size() / channels;
    while (frames > 0) {
        const std::size_t count = std::min(frames, chunk);
        const std::span<float> out(_buffer.data(), count * channels);
        _render->Render(AudioMixer::Main(), out, _sinceRender);
        _sinceRender = 0;
        if (keep && SDL_QueueAudio(_device, out.data(), static_cast<Uint32>(out.size_bytes())) != 0) {
            Log::Warning(std::string("Sound: the audio device refused more samples (") + SDL_GetError() +
                         "); the game plays on in silence.");
            Close();
            return;
        }
        frames -= count;
    }
}

std::size_t SdlAudio::QueuedFrames() const {
    if (!_device) return 0;
    return SDL_GetQueuedAudioSize(_device) / (sizeof(float) * static_cast<std::size_t>(_channels));
}

float SdlAudio::QueuedSeconds() const {
    return _rate > 0 ? static_cast<float>(static_cast<double>(QueuedFrames()) / _rate) : 0.0f;
}

void SdlAudio::Close() {
    if (!_device) return;
    if (_driver == "disk") {
        // The file is written at the pace of real time; allow twice that, so a stuck device
        // cannot hold the exit forever.
        const Uint64 start = SDL_GetTicks64();
        const Uint64 limit = static_cast<Uint64>(QueuedSeconds() * 2000.0f) + 1000;
        while (QueuedFrames() > 0 && SDL_GetTicks64() - start < limit) SDL_Delay(5);
        // The last buffer taken from the queue is still being written.
        SDL_Delay(static_cast<Uint32>(1000 * _deviceFrames / static_cast<std::size_t>(_rate)) + 10);
    }
    SDL_CloseAudioDevice(_device);
    _device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _render.reset();
    _driver.clear();
    _rate = 0;
    _channels = 0;
    _deviceFrames = 0;
}

}  // namespace engine
