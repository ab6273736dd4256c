#pragma once
#include "engine/scene/Component.h"

namespace Hatchvale {

// Shows a whole number out of a maximum; callers without a maximum pass 0.
class UI_IntLabel : public engine::Component {
public:
    virtual void Set(int number, int max) = 0;
};

}  // namespace Hatchvale
