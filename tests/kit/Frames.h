#pragma once
// The frame loops of the tests: a number of frames, or frames until a condition holds with a cap
// so that a fault shows as a failed check rather than a hung test.
#include "engine/runtime/Engine.h"

namespace kit {

inline constexpr float FRAME = 1.0f / 60.0f;

// Calls `step` `count` times.
template <class Step>
void Repeat(int count, Step&& step) {
    for (int i = 0; i < count; ++i) step();
}

// Calls `step` until `done` holds, at most `cap` times; whether `done` held in the end.
template <class Done, class Step>
bool RepeatUntil(Done&& done, int cap, Step&& step) {
    for (int i = 0; i < cap && !done(); ++i) step();
    return done();
}

inline void Frames(engine::Engine& engine, int count, float delta = FRAME) {
    Repeat(count, [&] { engine.Frame(delta); });
}

template <class Done>
bool FramesUntil(engine::Engine& engine, Done&& done, int cap, float delta = FRAME) {
    return RepeatUntil(done, cap, [&] { engine.Frame(delta); });
}

}  // namespace kit
