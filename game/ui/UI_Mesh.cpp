/*
 * Sizes and places a model from its parent rectangle's height, starting from the rectangle each
 * time so repeated calls do not add up.
 */
#include "game/ui/UI_Mesh.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Hatchvale {

void UI_Mesh::SetParentRect(engine::RectTransform* parentRect) {
    _parentRect = parentRect;
    Fit();
}

void UI_Mesh::SetPercentageFromCorners(float percentage) {
    _percentageFromCorners = percentage;
    Fit();
}

void UI_Mesh::Fit() {
    if (!_parentRect) return;
    const float size = _percentageFromCorners * _parentRect->GetRect().height;
    engine::Transform& transform = GetTransform();
    transform.LocalScale({size, size, size});
    // A share of 0.9 and a height of 200 give size 180 and y -90.
    transform.LocalPosition({0, -0.5f * size, DEPTH});
}

}  // namespace Hatchvale
