/*
 * Turns anchors, pivot, size delta and anchored position into a transform position and a size.
 * Nothing is pushed down to children; instead Refresh climbs to the root, then places each
 * rectangle on the way back, so a reader gets values that match the current parents. Positions
 * written straight to the transform are noticed and folded into the anchored position. Setters
 * refresh before and after their change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 ONE{1, 1};
}  // namespace

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Gives the anchor point in the parent's local space, whose origin is the parent's pivot. For a
// 200 by 100 parent with a centred pivot and both anchors at (0, 1), it is (-100, 50), the top
// left corner.
Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
    const Vec2 parentMin = -Times(parentPivot, parentSize);
    const Vec2 reference = _anchorMin + Times(_anchorMax - _anchorMin, _pivot);
    return parentMin + Times(parentSize, reference);
}

Vec2 RectTransform::CurrentAnchorReference() {
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    return AnchorReference(parent->Refresh(), parent->_pivot);
}

void RectTransform::AdoptMove(Vec2 anchorReference) {
    const Vec3 local = GetTransform().LocalPosition();
    // A position other than the one last written means something else moved the transform. Before
    // the first placement there is nothing to compare with, so the anchored position stands.
    if (_placed && (local.x != _written.x || local.y != _written.y))
        _anchoredPosition = Vec2{local.x, local.y} - anchorReference;
}

void RectTransform::Place(Vec2 anchorReference) {
    // Has to run before the position is written, or an outside move would be lost.
    AdoptMove(anchorReference);
    Transform& transform = GetTransform();
    const Vec2 position = anchorReference + _anchoredPosition;
    const Vec3 local = transform.LocalPosition();
    transform.LocalPosition({position.x, position.y, local.z});
    _written = position;
    _placed = true;
}

Vec2 RectTransform::Refresh() {
    RectTransform* parent = ParentRect();
    if (!parent) {
        // A root follows its canvas (the screen, for a screen-space one); a free root keeps
        // whatever transform it has.
        if (Canvas* canvas = Object().GetComponent<Canvas>()) canvas->Fit(*this);
        return _sizeDelta;
    }
    const Vec2 parentSize = parent->Refresh();
    Place(AnchorReference(parentSize, parent->_pivot));
    // With a 200 by 100 parent, anchors (0, 0) to (1, 1) and a size delta of (-20, -10), the size
    // is 180 by 90. Equal anchors leave just the size delta.
    return Times(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::AnchorMin(Vec2 anchor) {
    // Absorbs any outside move while the old anchors still apply; measured against the new ones it
    // would give a wrong anchored position.
    Refresh();
    _anchorMin = anchor;
    Refresh();
}

void RectTransform::AnchorMax(Vec2 anchor) {
    Refresh();
    _anchorMax = anchor;
    Refresh();
}

void RectTransform::Anchors(Vec2 min, Vec2 max) {
    Refresh();
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::Pivot(Vec2 pivot) {
    Refresh();
    _pivot = pivot;
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() {
    Refresh();
    return _anchoredPosition;
}

void RectTransform::AnchoredPosition(Vec2 position) {
    // Without this first refresh, a pending outside move would be adopted by the second one and
    // replace the new position.
    Refresh();
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SizeDelta(Vec2 size) {
    Refresh();
    _sizeDelta = size;
    Refresh();
}

Vec2 RectTransform::OffsetMin() {
    Refresh();
    return _anchoredPosition - Times(_sizeDelta, _pivot);
}

void RectTransform::OffsetMin(Vec2 offset) {
    Refresh();
    const Vec2 change = offset - (_anchoredPosition - Times(_sizeDelta, _pivot));
    _sizeDelta -= change;
    // Moves the lower left corner and keeps the upper right one. On one axis with size delta 100,
    // pivot 0.5 and position 0, raising the offset from -50 to -30 gives size delta 80 and
    // position 10, so the far edge stays at 50.
    _anchoredPosition += Times(change, ONE - _pivot);
    Refresh();
}

Vec2 RectTransform::OffsetMax() {
    Refresh();
    return _anchoredPosition + Times(_sizeDelta, ONE - _pivot);
}

void RectTransform::OffsetMax(Vec2 offset) {
    Refresh();
    const Vec2 change = offset - (_anchoredPosition + Times(_sizeDelta, ONE - _pivot));
    _sizeDelta += change;
    // The mirror case: the position shifts by the pivot's share of the change, which keeps the
    // lower left corner still.
    _anchoredPosition += Times(change, _pivot);
    Refresh();
}

void RectTransform::Stretch() {
    Refresh();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {};
    _anchoredPosition = {};
    Refresh();
}

Rect RectTransform::GetRect() {
    const Vec2 size = Refresh();
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Fills four corners in the order bottom left, top left, top right, bottom right; the array must
// have room for them.
void RectTransform::GetWorldCorners(Vec3 corners[4]) {
    const Rect r = GetRect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
    GetTransform().TransformPoints(corners, 4);
}

// The upright box around the corners, so it is larger than the rectangle itself when that is
// rotated.
Rect RectTransform::WorldRect() {
    Vec3 corners[4];
    GetWorldCorners(corners);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::Contains(Vec2 screenPoint) {
    // GetRect comes first because it also updates the transform that the next line uses. Testing
    // in local space keeps the answer exact for rotated or scaled rectangles.
    const Rect r = GetRect();
    const Vec3 local = GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return r.Contains({local.x, local.y});
}

}  // namespace engine
