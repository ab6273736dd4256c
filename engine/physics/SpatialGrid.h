#pragma once
// A uniform grid over the ground plane (X and Z) that buckets items (collider entries) by the
// cells their bounds cover. Cells live in an open-addressing table keyed by cell coordinates, so
// the grid needs no fixed extent and an empty part of the world costs nothing. An item that would
// cover more than LARGE_ITEM_CELLS cells (a map-wide floor) is kept in a short list that every
// query visits instead. Lookups allocate nothing; a cell's list keeps its capacity when emptied,
// so items moving back and forth over the same cells allocate nothing either.
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

class SpatialGrid {
public:
    static constexpr float DEFAULT_CELL_SIZE = 5.0f;
    static constexpr std::int64_t LARGE_ITEM_CELLS = 256;

    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive; empty when x1 < x0
        std::int64_t Count() const {
            return x1 < x0 || z1 < z0 ? 0 : (std::int64_t{x1} - x0 + 1) * (std::int64_t{z1} - z0 + 1);
        }
        bool operator==(const CellRange&) const = default;
    };

    explicit SpatialGrid(float cellSize = DEFAULT_CELL_SIZE);

    float CellSize() const { return _cellSize; }
    // Only while the grid is empty: the owner re-inserts everything after a change.
    void CellSize(float size);
    CellRange RangeOf(const Aabb& bounds) const;

    void Insert(std::uint32_t item, const CellRange& range);
    // `range` must be the one the item was inserted with.
    void Remove(std::uint32_t item, const CellRange& range);
    void Clear();

    // Calls visit(item) for every item in the cells of `range` and for every large item (and may
    // visit items outside the range). An item covering several cells is visited once per cell;
    // callers de-duplicate and test the exact shapes.
    template <class Visit>
    void ForEach(const CellRange& range, Visit&& visit) const {
        for (std::uint32_t item : _large) visit(item);
        if (_cellCount == 0) return;
        if (range.Count() > static_cast<std::int64_t>(_cellCount)) {
            // A query wider than the occupied world walks the occupied cells instead.
            for (std::size_t c = 0; c < _cellCount; ++c)
                for (std::uint32_t item : _cells[c]) visit(item);
            return;
        }
        for (int z = range.z0; z <= range.z1; ++z)
            for (int x = range.x0; x <= range.x1; ++x) {
                std::int32_t cell = Find(x, z);
                if (cell < 0) continue;
                for (std::uint32_t item : _cells[static_cast<std::size_t>(cell)]) visit(item);
            }
    }

private:
    struct Slot {
        std::uint64_t key = EMPTY;
        std::int32_t cell = -1;
    };
    static constexpr std::uint64_t EMPTY = ~std::uint64_t{0};
    // Cell coordinates are clamped to +-2^20, so the biased halves are small positive numbers and
    // a key never equals EMPTY.
    static std::uint64_t Key(int x, int z) {
        constexpr int BIAS = 1 << 22;
        return (std::uint64_t{static_cast<std::uint32_t>(x + BIAS)} << 32) | static_cast<std::uint32_t>(z + BIAS);
    }
    static std::size_t Hash(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
    std::int32_t Find(int x, int z) const;
    std::vector<std::uint32_t>& FindOrAdd(int x, int z);
    void Grow();
    int CellOf(float v) const;

    float _cellSize;
    float _inverseCellSize;
    std::vector<Slot> _table;  // power-of-two size, at most half full
    std::vector<std::vector<std::uint32_t>> _cells;
    std::size_t _cellCount = 0;
    std::vector<std::uint32_t> _large;
};

}  // namespace engine
