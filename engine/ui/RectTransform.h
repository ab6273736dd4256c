#pragma once
// The rectangle of a user-interface object, laid out inside its parent's rectangle. It sits beside
// the object's Transform and drives that transform's local x and y: the pivot of this rectangle is
// placed at the anchor reference point in the parent's rectangle plus the anchored position.
//
// Anchors are fractions (0..1) of the parent's rectangle. When both anchors of an axis are equal
// the size on that axis is sizeDelta; when they differ the rectangle stretches with the parent and
// sizeDelta is what it adds to the anchored span. The corner offsets (offsetMin, offsetMax) are
// another view of anchoredPosition and sizeDelta: the distances of this rectangle's corners from
// its anchors.
//
// Code that moves the transform directly (a press animation, a pool placing a copy) wins: the next
// layout reads the new local position back into anchoredPosition, so both views stay one.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void AnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void AnchorMax(Vec2 anchor);
    void Anchors(Vec2 min, Vec2 max);
    // The point of the rectangle that sits at the anchors, in fractions of its own size.
    Vec2 Pivot() const { return _pivot; }
    void Pivot(Vec2 pivot);
    Vec2 AnchoredPosition();
    void AnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SizeDelta(Vec2 size);
    // Lower-left and upper-right corner relative to the lower-left and upper-right anchors.
    Vec2 OffsetMin();
    void OffsetMin(Vec2 offset);
    Vec2 OffsetMax();
    void OffsetMax(Vec2 offset);
    // Anchors at the parent's corners and no offsets: the rectangle covers its parent.
    void Stretch();

    // This rectangle in its own local space, with the pivot at the origin.
    Rect GetRect();
    Vec2 Size() { return Vec2{GetRect().width, GetRect().height}; }
    // Lower left, upper left, upper right, lower right, in world space (screen pixels for a
    // user-interface tree under a canvas).
    void GetWorldCorners(Vec3 corners[4]);
    // The axis-aligned bounds of the world corners, in the x-y plane.
    Rect WorldRect();
    // Whether a point of the canvas plane (screen pixels) lies inside this rectangle, wherever the
    // tree has moved, scaled or rotated it.
    bool Contains(Vec2 screenPoint);

    // The rectangle of the parent object, if it has one.
    RectTransform* ParentRect() const;
    // Brings this rectangle's transform, and those of its rectangle ancestors, up to date with the
    // layout; returns this rectangle's size. Queries do this themselves.
    //
    // A layout stands while nothing it read has changed: the values of this rectangle and of its
    // ancestors (which stamp their transforms), the transforms up the chain, and the screen's size
    // (which a root canvas follows). So a refresh whose chain shows no stamp since the last one
    // returns the size it worked out then.
    Vec2 Refresh();

    // A rectangle that comes onto an object counts as a change of it, for rectangles below.
    void Awake() override;

private:
    friend class Canvas;  // sizes a root rectangle to the screen
    // Reads a direct move of the transform back into the anchored position.
    void AdoptMove(Vec2 anchorReference);
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;
    // The current anchor reference point in the parent's local space (origin at the parent's pivot).
    Vec2 CurrentAnchorReference();
    void Place(Vec2 anchorReference);
    // Writes one of the rectangle's own values, counting a change only where it differs.
    void Set(Vec2& field, Vec2 value);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100, 100};
    Vec2 _written{};               // the local x-y this rectangle last gave its transform
    bool _placed = false;          // whether _written means anything yet
    bool _laidOut = false;         // whether the two below mean anything yet
    std::uint64_t _laidOutAt = 0;  // the transforms' count after the last refresh
    Vec2 _laidOutSize{};
};

}  // namespace engine
