#pragma once
// What payers and earners ask of the resource particles: a burst of one resource kind flying
// between that kind's counter on the resource display and the world. The bursts are only a
// picture of a change that has already happened to a balance.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class ResourceType;

// Whether the first particle of a burst to arrive plays the arrival sound.
enum class WithSound : bool { No, Yes };

class IResourceParticlePlayer {
public:
    virtual ~IResourceParticlePlayer() = default;
    // The kind the following bursts show.
    virtual void Initialize(const ResourceType* type) = 0;
    // One burst from the display to `to`, following it if it moves; the first particle to arrive
    // plays the arrival sound when asked `WithSound::Yes`.
    virtual void PlayFromResource(engine::Transform& to, WithSound sound) = 0;
    // One burst that appears at `position` and flies into the display (an earning).
    virtual void Play(engine::Vec3 position, WithSound sound) = 0;
};

}  // namespace Hatchvale
