#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 ONE{1, 1};

// Bit for bit: a layout that writes what is already there changes nothing.
bool Same(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof(Vec2)) == 0; }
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
    AdoptMove(anchorReference);
    Transform& transform = GetTransform();
    const Vec2 position = anchorReference + _anchoredPosition;
    const Vec3 local = transform.LocalPosition();
    // Queries refresh the layout every time; a write of the same place would still count as a
    // change for everything worked out from this rectangle and below it.
    if (!Same({local.x, local.y}, position)) transform.LocalPosition({position.x, position.y, local.z});
    _written = position;
    _placed = true;
}

void RectTransform::Awake() { GetTransform().Restamp(); }

Vec2 RectTransform::Refresh() {
    // The screen's size is no transform's: a change of it makes every layout taken before it old.
    static int screenWidth = 0, screenHeight = 0;
    static std::uint64_t screenChanged = 0;
    if (Screen::Width() != screenWidth || Screen::Height() != screenHeight) {
        screenWidth = Screen::Width();
        screenHeight = Screen::Height();
        GetTransform().Restamp();
        screenChanged = Transform::LatestChange();
    }
    if (_laidOut && _laidOutAt >= screenChanged && !GetTransform().ChangedSince(_laidOutAt)) return _laidOutSize;
    Vec2 size = _sizeDelta;
    if (RectTransform* parent = ParentRect()) {
        const Vec2 parentSize = parent->Refresh();
        Place(AnchorReference(parentSize, parent->_pivot));
        size = Times(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    } else if (Canvas* canvas = Object().GetComponent<Canvas>()) {
        // A root follows its canvas (the screen, for a screen-space one); a free root keeps
        // whatever transform it has.
        canvas->Fit(*this);
        size = _sizeDelta;
    }
    // Read after the writes above, which are this layout's own.
    _laidOut = true;
    _laidOutAt = Transform::LatestChange();
    _laidOutSize = size;
    return size;
}

void RectTransform::Set(Vec2& field, Vec2 value) {
    if (Same(field, value)) return;
    field = value;
    // The rectangle's own values are not the transform's, but what is worked out from its
    // placement depends on them: they change its stamp (and so its subtree's) as a move would.
    GetTransform().Restamp();
}

void RectTransform::AnchorMin(Vec2 anchor) {
    Refresh();
    Set(_anchorMin, anchor);
    Refresh();
}

void RectTransform::AnchorMax(Vec2 anchor) {
    Refresh();
    Set(_anchorMax, anchor);
    Refresh();
}

void RectTransform::Anchors(Vec2 min, Vec2 max) {
    Refresh();
    Set(_anchorMin, min);
    Set(_anchorMax, max);
    Refresh();
}

void RectTransform::Pivot(Vec2 pivot) {
    Refresh();
    Set(_pivot, pivot);
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() {
    Refresh();
    return _anchoredPosition;
}

void RectTransform::AnchoredPosition(Vec2 position) {
    Refresh();
    Set(_anchoredPosition, position);
    Refresh();
}

void RectTransform::SizeDelta(Vec2 size) {
    Refresh();
    Set(_sizeDelta, size);
    Refresh();
}

Vec2 RectTransform::OffsetMin() {
    Refresh();
    return _anchoredPosition - Times(_sizeDelta, _pivot);
}

void RectTransform::OffsetMin(Vec2 offset) {
    Refresh();
    const Vec2 change = offset - (_anchoredPosition - Times(_sizeDelta, _pivot));
    Set(_sizeDelta, _sizeDelta - change);
    Set(_anchoredPosition, _anchoredPosition + Times(change, ONE - _pivot));
    Refresh();
}

Vec2 RectTransform::OffsetMax() {
    Refresh();
    return _anchoredPosition + Times(_sizeDelta, ONE - _pivot);
}

void RectTransform::OffsetMax(Vec2 offset) {
    Refresh();
    const Vec2 change = offset - (_anchoredPosition + Times(_sizeDelta, ONE - _pivot));
    Set(_sizeDelta, _sizeDelta + change);
    Set(_anchoredPosition, _anchoredPosition + Times(change, _pivot));
    Refresh();
}

void RectTransform::Stretch() {
    Refresh();
    Set(_anchorMin, {0, 0});
    Set(_anchorMax, {1, 1});
    Set(_sizeDelta, {});
    Set(_anchoredPosition, {});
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
