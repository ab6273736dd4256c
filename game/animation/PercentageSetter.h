#pragma once
#include "engine/scene/Component.h"

namespace Hatchvale {

// Turns a published percentage into something visible. A setter knows nothing about time.
class PercentageSetter : public engine::Component {
public:
    virtual void Set(float percentage) = 0;
};

}  // namespace Hatchvale
