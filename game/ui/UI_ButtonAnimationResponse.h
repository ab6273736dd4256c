#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Hatchvale {

// How a button looks pressed and released. A new animation cuts off the running one, completion
// callback included.
class UI_ButtonAnimationResponse : public engine::Component {
public:
    virtual void AnimateDown(std::function<void()> onCompleted) = 0;
    virtual void AnimateUp(std::function<void()> onCompleted) = 0;
};

}  // namespace Hatchvale
