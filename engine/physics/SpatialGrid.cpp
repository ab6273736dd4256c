/*
 * Maps bounds on the ground plane to ranges of square cells and keeps a list of items per cell,
 * found through a hash table with linear probing. The table holds indices into the cell lists, so
 * growing it rehashes slots and leaves the lists alone. Insert and Remove choose between cell
 * lists and the large list by the range alone, so both need the same range.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Far beyond any map; keeps cell coordinates (and their products) well inside int range even for
// infinite or NaN bounds.
constexpr float CELL_LIMIT = 1 << 20;
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : _cellSize(cellSize), _inverseCellSize(1.0f / cellSize) {
    // Probes wrap with size - 1 as a bit mask, so the size must be a power of two; Grow keeps it
    // one by doubling.
    _table.resize(1024);
    _cells.reserve(512);
    _large.reserve(16);
}

void SpatialGrid::CellSize(float size) {
    _cellSize = size;
    _inverseCellSize = 1.0f / size;
}

int SpatialGrid::CellOf(float v) const {
    // Floor, not truncation, keeps cells equally wide around zero: at size 5, 12 falls in cell 2
    // and -0.5 in cell -1.
    float c = std::floor(v * _inverseCellSize);
    if (!(c > -CELL_LIMIT)) c = -CELL_LIMIT;  // also catches NaN
    if (c > CELL_LIMIT) c = CELL_LIMIT;
    return static_cast<int>(c);
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Aabb& b) const {
    return {CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
}

std::int32_t SpatialGrid::Find(int x, int z) const {
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = _table.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        const Slot& slot = _table[i];
        if (slot.key == key) return slot.cell;
        // An empty slot ends the search because single slots are never freed, even when their
        // cell's list empties.
        if (slot.key == EMPTY) return -1;
    }
}

std::vector<std::uint32_t>& SpatialGrid::FindOrAdd(int x, int z) {
    const std::uint64_t key = Key(x, z);
    for (;;) {
        const std::size_t mask = _table.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& slot = _table[i];
            if (slot.key == key) return _cells[static_cast<std::size_t>(slot.cell)];
            if (slot.key != EMPTY) continue;
            // With 1024 slots the 512th cell still fits; the 513th (1026 > 1024) leaves the probe
            // for Grow.
            if ((_cellCount + 1) * 2 > _table.size()) break;  // grow, then probe again
            slot.key = key;
            slot.cell = static_cast<std::int32_t>(_cellCount);
            // After Clear, old lists are reused with their capacity. The returned reference lasts
            // only until another cell is added.
            if (_cellCount == _cells.size()) _cells.emplace_back();
            return _cells[_cellCount++];
        }
        Grow();
    }
}

void SpatialGrid::Grow() {
    std::vector<Slot> old(_table.size() * 2);
    old.swap(_table);
    const std::size_t mask = _table.size() - 1;
    for (const Slot& slot : old) {
        if (slot.key == EMPTY) continue;
        std::size_t i = Hash(slot.key) & mask;
        while (_table[i].key != EMPTY) i = (i + 1) & mask;
        _table[i] = slot;
    }
}

void SpatialGrid::Insert(std::uint32_t item, const CellRange& range) {
    if (range.Count() > LARGE_ITEM_CELLS) {
        _large.push_back(item);
        return;
    }
    for (int z = range.z0; z <= range.z1; ++z)
        for (int x = range.x0; x <= range.x1; ++x) FindOrAdd(x, z).push_back(item);
}

void SpatialGrid::Remove(std::uint32_t item, const CellRange& range) {
    auto drop = [item](std::vector<std::uint32_t>& list) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (range.Count() > LARGE_ITEM_CELLS) {
        drop(_large);
        return;
    }
    for (int z = range.z0; z <= range.z1; ++z)
        for (int x = range.x0; x <= range.x1; ++x) {
            std::int32_t cell = Find(x, z);
            if (cell >= 0) drop(_cells[static_cast<std::size_t>(cell)]);
        }
}

void SpatialGrid::Clear() {
    for (Slot& slot : _table) slot = Slot{};
    for (auto& cell : _cells) cell.clear();
    _cellCount = 0;
    _large.clear();
}

}  // namespace engine
