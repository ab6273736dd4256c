#pragma once
// Places the active children of its rectangle in a grid of equal cells, in child order: rows
// from the top, each row filled from the left. The children's anchors, size and position are
// driven by the grid. The grid rearranges itself when enabled, when one of its settings changes,
// and at the late tick of a frame in which its active children or its width changed.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
};

enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public Component {
public:
    Vec2 CellSize() const { return _cellSize; }
    void CellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void Spacing(Vec2 spacing);
    RectOffset Padding() const { return _padding; }
    void Padding(RectOffset padding);
    // Flexible: as many columns as fit the width (at least one).
    GridConstraint Constraint() const { return _constraint; }
    void Constraint(GridConstraint constraint);
    int ConstraintCount() const { return _constraintCount; }
    void ConstraintCount(int count);

    // Arranges the children now.
    void Rebuild();
    int Columns() const { return _columns; }

    void LateUpdate() override;

protected:
    void OnEnable() override { Rebuild(); }

private:
    std::uint64_t Signature(float width) const;
    int ActiveChildren() const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{};
    RectOffset _padding{};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    int _columns = 0;
    std::uint64_t _signature = 0;
};

}  // namespace engine
