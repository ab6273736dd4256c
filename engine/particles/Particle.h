#pragma once
// One live particle of an emitter, in world space. A remaining lifetime of 0 (or less) marks a
// particle for removal when it is written back to its emitter.
#include "engine/core/Math.h"

namespace engine {

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 1;
    Rgba color{};
};

// A number of particles emitted at once, `time` seconds into each cycle of the emitter.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

}  // namespace engine
