#pragma once
// The one pointer the game steers by: a press that begins, continues and ends, and where it is.
#include "engine/core/Math.h"

namespace Hatchvale {

class IPointerDevice {
public:
    virtual ~IPointerDevice() = default;
    // The press began in this frame.
    virtual bool Tapped() const = 0;
    // The press continues in this frame.
    virtual bool Holding() const = 0;
    // The press ended in this frame.
    virtual bool Released() const = 0;
    // Screen pixels, origin at the bottom left.
    virtual engine::Vec2 Position() const = 0;
};

}  // namespace Hatchvale
