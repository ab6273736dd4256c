#pragma once
// A setter that moves, turns or scales a transform between the two vectors it is initialised with.
#include "game/animation/PercentageSetter.h"
#include "game/animation/Vector3FromTo.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class TransformPercentageSetter : public PercentageSetter {
public:
    void Initialize(const Vector3FromTo* settings) { _settings = settings; }

    // Authored.
    void SetTransform(engine::Transform* transform) { _transform = transform; }

protected:
    engine::Transform* _transform = nullptr;
    const Vector3FromTo* _settings = nullptr;
};

}  // namespace Hatchvale
