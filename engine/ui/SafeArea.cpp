/*
 * Turns the screen's safe rectangle into the corner offsets of a stretched rectangle, redone only
 * when the insets, screen size or parent scale differ from the last run.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply() {
    if (!_rect) _rect = GetComponent<RectTransform>();
    if (!_rect) return;
    const Transform* parent = GetTransform().Parent();
    // The insets are in screen pixels; the rectangle's offsets are in its parent's units.
    const float scale = parent ? std::max(parent->LossyScale().x, 1e-4f) : 1.0f;
    const ScreenInsets insets = Screen::Insets();
    // _scale starts at 0 while scale is at least 1e-4, so the first run gets past this test.
    if (insets == _insets && scale == _scale && Screen::Width() == _width && Screen::Height() == _height) return;
    _insets = insets;
    _scale = scale;
    _width = Screen::Width();
    _height = Screen::Height();
    const Rect safe = Screen::SafeArea();
    const float width = static_cast<float>(_width), height = static_cast<float>(_height);
    _rect->Anchors({0, 0}, {1, 1});
    _rect->OffsetMin({safe.x / scale, safe.y / scale});
    // With width 1000, safe.x 40, safe.width 920 and scale 2, the right offset is -(1000 - 40 -
    // 920) / 2 = -20.
    _rect->OffsetMax({-(width - safe.x - safe.width) / scale, -(height - safe.y - safe.height) / scale});
}

}  // namespace engine
