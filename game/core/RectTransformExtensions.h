#pragma once
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class RectTransformExtensions {
public:
    // The rectangle at its bottom-left world corner, its width and height scaled by the
    // accumulated world scale on each axis.
    static engine::Rect GetWorldRect(engine::RectTransform& rect);
};

}  // namespace Hatchvale
