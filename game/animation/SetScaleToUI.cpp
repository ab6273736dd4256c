/*
 * Sizes and places this object from the rectangle's current height at each call.
 */
#include "game/animation/SetScaleToUI.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Hatchvale {

void SetScaleToUI::Fit() {
    if (!_rectTransform) return;
    // Height 200 at 0.9 gives s = 180 and y = -90.
    const float s = _percentageFromCorners * _rectTransform->Size().y;
    engine::Transform& transform = GetTransform();
    transform.LocalScale({s, s, s});
    transform.LocalPosition({0, -0.5f * s, DEPTH});
}

}  // namespace Hatchvale
