/*
 * Lays the active child rectangles out in a grid and detects when that has to be done again. The
 * setters rebuild at once; for changes made elsewhere, LateUpdate compares a hash of the cells and
 * the width with the one stored by the last Rebuild. Both the hash and the layout pick children
 * with IsCell, so they agree on what counts as a cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool IsCell(const Transform& child) {
    return child.Object().ActiveSelf() && child.Object().GetComponent<RectTransform>() != nullptr;
}
}  // namespace

void GridLayoutGroup::CellSize(Vec2 size) {
    _cellSize = size;
    Rebuild();
}
void GridLayoutGroup::Spacing(Vec2 spacing) {
    _spacing = spacing;
    Rebuild();
}
void GridLayoutGroup::Padding(RectOffset padding) {
    _padding = padding;
    Rebuild();
}
void GridLayoutGroup::Constraint(GridConstraint constraint) {
    _constraint = constraint;
    Rebuild();
}
void GridLayoutGroup::ConstraintCount(int count) {
    // Rebuild divides by this count, so it is kept at 1 or more.
    _constraintCount = std::max(count, 1);
    Rebuild();
}

int GridLayoutGroup::ActiveChildren() const {
    int count = 0;
    for (const Transform* child : GetTransform().Children()) count += IsCell(*child) ? 1 : 0;
    return count;
}

std::uint64_t GridLayoutGroup::Signature(float width) const {
    // FNV-1a over which children are cells, their sizes and the width they share.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    auto bits = [](float value) {
        std::uint32_t b = 0;
        std::memcpy(&b, &value, sizeof(b));
        return b;
    };
    // A cell's size is in it too: a cell that something else resized (a pooled element reset
    // on reuse) is laid out again.
    for (const Transform* child : GetTransform().Children())
        if (IsCell(*child)) {
            // The address goes in by child order, so reordering the cells changes the hash as well
            // as adding or removing one.
            mix(reinterpret_cast<std::uintptr_t>(child));
            if (const RectTransform* cell = child->Object().GetComponent<RectTransform>()) {
                mix(bits(cell->SizeDelta().x));
                mix(bits(cell->SizeDelta().y));
            }
        }
    std::uint32_t widthBits = 0;
    std::memcpy(&widthBits, &width, sizeof(widthBits));
    mix(widthBits);
    return hash;
}

void GridLayoutGroup::LateUpdate() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    if (Signature(rect->Size().x) != _signature) Rebuild();
}

void GridLayoutGroup::Rebuild() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float width = rect->Size().x;
    const int count = ActiveChildren();
    const float stepX = _cellSize.x + _spacing.x;
    const float stepY = _cellSize.y + _spacing.y;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount: _columns = _constraintCount; break;
        case GridConstraint::FixedRowCount:
            // Division rounded up: 7 cells in 3 rows give (7 + 2) / 3 = 3 columns. With no cells
            // it would be 0, hence the minimum of 1.
            _columns = std::max(1, (count + _constraintCount - 1) / _constraintCount);
            break;
        case GridConstraint::Flexible: {
            // One spacing is added because n cells have only n - 1 gaps. With width 320, no
            // padding, cells of 100 and spacing 10, 330 / 110 gives 3 columns, where 320 / 110
            // would give 2.
            const float room = width - _padding.left - _padding.right + _spacing.x;
            // A small allowance so that cells that fit exactly are not pushed to the next row.
            const float fit = stepX > 0 ? std::floor((room + 1e-3f) / stepX) : 1.0f;
            // Converting an infinite or NaN value to int is undefined, so those fall back to one
            // column.
            _columns = std::isfinite(fit) ? std::max(1, static_cast<int>(fit)) : 1;
            break;
        }
    }
    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        if (!IsCell(*child)) continue;
        RectTransform& cell = *child->Object().GetComponent<RectTransform>();
        const int column = index % _columns;
        const int row = index / _columns;
        const Vec2 pivot = cell.Pivot();
        cell.Anchors({0, 1}, {0, 1});
        cell.SizeDelta(_cellSize);
        // Measured from the parent's top left corner, with y negative going down, to the cell's
        // pivot. With 3 columns, cells of 100, spacing 10, no padding and a centred pivot, index 4
        // is column 1, row 1, at (160, -160).
        cell.AnchoredPosition({_padding.left + static_cast<float>(column) * stepX + _cellSize.x * pivot.x,
                               -(_padding.top + static_cast<float>(row) * stepY + _cellSize.y * (1 - pivot.y))});
        ++index;
    }
    // Taken after the cells were resized; an earlier hash would differ at the next LateUpdate and
    // cause a needless rebuild.
    _signature = Signature(width);
}

}  // namespace engine
