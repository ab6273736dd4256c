#pragma once
// What the user-interface draws: a tinted element on a rectangle. A graphic that is a raycast
// target takes pointer events and counts for "is the pointer over the user interface"; the events
// go to the nearest handler on it or above it.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Rgba Color() const { return _color; }
    void Color(Rgba color) { _color = color; }

    bool RaycastTarget() const { return _raycastTarget; }
    void RaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

protected:
    Graphic() = default;

private:
    Rgba _color{};
    bool _raycastTarget = true;
};

}  // namespace engine
