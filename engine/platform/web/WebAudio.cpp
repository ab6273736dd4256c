#include "engine/platform/web/WebAudio.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <emscripten/emscripten.h>

#include "engine/audio/AudioMixer.h"

// The JavaScript inside EM_JS and EM_ASM is not C++, and the formatter breaks it ("===" into
// "== ="): this file keeps its hand layout.
// clang-format off
namespace engine {

namespace {

// The context's rate once it runs and its worklet is in place, 0 before the first touch (or
// where the page has no sound).
EM_JS(int, hv_audio_rate, (), {
    var a = Module.hvAudio;
    return a && a.node && a.ctx.state === 'running' ? a.ctx.sampleRate : 0;
});

// What the worklet still holds, from its last report and the audio clock since.
EM_JS(double, hv_audio_queued, (), {
    var a = Module.hvAudio;
    return Math.max(0, (a.fed - a.played) / a.ctx.sampleRate - Math.max(0, a.ctx.currentTime - a.reportAt));
});

// Posts `frames` mono samples to the worklet's queue.
EM_JS(void, hv_audio_queue, (const float* samples, int frames), {
    var a = Module.hvAudio;
    var block = HEAPF32.slice(samples >> 2, (samples >> 2) + frames);
    a.node.port.postMessage(block, [block.buffer]);
    a.fed += frames;
});

}  // namespace

void WebAudio::Render(float frameSeconds) {
    if (frameSeconds > 0) _sinceRender += frameSeconds;
    if (!_render) {
        const int rate = hv_audio_rate();
        if (rate <= 0) return;
        _render.emplace(rate, 1);
        _buffer.assign(static_cast<std::size_t>(std::ceil(CHUNK_SECONDS * static_cast<float>(rate))), 0.0f);
        // What played before the sound started is not caught up on.
        _sinceRender = std::min(_sinceRender, frameSeconds);
    }
    const double rate = hv_audio_rate();
    if (rate <= 0) return;  // suspended (a hidden tab): nothing is rendered until it runs again
    const double missing = AHEAD_SECONDS - hv_audio_queued();
    if (missing <= 0) return;
    auto frames = static_cast<std::size_t>(missing * rate);
    while (frames > 0) {
        const std::size_t count = std::min(frames, _buffer.size());
        _render->Render(AudioMixer::Main(), std::span<float>(_buffer.data(), count), _sinceRender);
        _sinceRender = 0;
        hv_audio_queue(_buffer.data(), static_cast<int>(count));
        frames -= count;
    }
}

}  // namespace engine
// clang-format on
