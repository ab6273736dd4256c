#pragma once
#include "engine/scene/Component.h"

namespace Hatchvale {

// Something that plays on request; owners start and stop it without knowing how it moves.
class Animation : public engine::Component {
public:
    virtual void Animate() = 0;
    virtual void Stop() = 0;
};

}  // namespace Hatchvale
