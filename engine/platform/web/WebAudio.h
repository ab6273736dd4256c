#pragma once
// Sound in the browser: what the main mixer's voices sound like, rendered on the main thread in
// short blocks and posted to an AudioWorklet's queue (prelude.js), kept about AHEAD_SECONDS ahead
// of what is playing: a frame may come that late before the sound runs dry. Browsers let a page start sound only from a
// touch, a click or a key, so the context is made on the first of those (see prelude.js); until then the game plays in
// silence.
#include <optional>
#include <vector>

#include "engine/audio/AudioRender.h"

namespace engine {

class WebAudio {
public:
    static constexpr float AHEAD_SECONDS = 0.15f;
    // One buffer holds at most this much; a longer gap is filled by several.
    static constexpr float CHUNK_SECONDS = 0.05f;

    // Once per frame, after the frame advanced the main mixer by `frameSeconds`.
    void Render(float frameSeconds);
    bool Started() const { return _render.has_value(); }

private:
    std::optional<AudioRender> _render;
    std::vector<float> _buffer;  // reserved when the context starts: rendering never allocates
    float _sinceRender = 0;
};

}  // namespace engine
