/*
 * Sizes a panel to the grid list it holds and keeps it within its parent. Apply gathers the inputs
 * into a signature and stops if nothing changed; otherwise it picks a column count, sizes the list
 * and then the panel, and scales down whatever still doesn't fit. Enabled panels stand in a shared
 * registry, which they leave when disabled or destroyed.
 */
#include "engine/ui/PanelFit.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

int ShownEntries(const GridLayoutGroup& list) {
    int count = 0;
    for (const Transform* child : list.GetTransform().Children())
        count += child->Object().ActiveSelf() && child->Object().GetComponent<RectTransform>() ? 1 : 0;
    return count;
}

// The room `count` entries of `list` take in `columns` columns.
Vec2 ListSize(const GridLayoutGroup& list, int count, int columns) {
    // Also keeps the division below from having zero columns.
    if (count <= 0) return {0, 0};
    columns = std::min(columns, count);
    // Rounds up: 7 entries in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell = list.CellSize(), gap = list.Spacing();
    return {static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap.x,
            static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap.y};
}

}  // namespace

std::vector<PanelFit*>& PanelFit::Registry() {
    static std::vector<PanelFit*> all;
    return all;
}

PanelFit::~PanelFit() { Unregister(); }

void PanelFit::Awake() { _rect = GetComponent<RectTransform>(); }

void PanelFit::OnEnable() {
    // Removing first keeps a panel from being listed twice.
    Unregister();
    Registry().push_back(this);
    _signature = {};
    Apply();
}

void PanelFit::OnDisable() { Unregister(); }

void PanelFit::Unregister() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void PanelFit::Apply() {
    if (!_rect) _rect = GetComponent<RectTransform>();
    RectTransform* parent = _rect ? _rect->ParentRect() : nullptr;
    if (!parent) return;
    const Vec2 space = parent->Size();
    const Vec2 room{std::min(_most.x, space.x - 2 * _margin), std::min(_most.y, space.y - 2 * _margin)};
    // Looked up at each call, so a list replaced under the holder is noticed; the grid is part of
    // the signature.
    if (_holder) _list = _holder->Object().GetComponentInChildren<GridLayoutGroup>();
    const Signature now{_list ? ShownEntries(*_list) : 0, room, Screen::Width() > Screen::Height(), _list};
    if (now == _signature) return;
    _signature = now;
    const Vec2 around = now.sideways ? _aroundSideways : _around;

    // The fewest columns that keep the panel inside its room; failing that, the most.
    int columns = 1;
    Vec2 list{};
    if (_list) {
        const int most = std::max(1, std::min(_mostColumns, now.entries));
        for (columns = 1; columns <= most; ++columns) {
            list = ListSize(*_list, now.entries, columns);
            if (around.y + list.y <= room.y && around.x + list.x <= room.x) break;
        }
        // When no count fits, the loop ends one past the limit: with at most 4 columns it leaves
        // 5, brought back to 4 here.
        columns = std::min(columns, most);
        list = ListSize(*_list, now.entries, columns);
        if (auto* listRect = _list->GetComponent<RectTransform>()) listRect->SizeDelta(list);
        // Changing the count makes the grid rearrange itself; with the same count it has to be
        // asked.
        if (_list->ConstraintCount() != columns)
            _list->ConstraintCount(columns);
        else
            _list->Rebuild();
    }
    _needed = {std::max(_least.x, around.x + list.x), std::max(_least.y, around.y + list.y)};
    _rect->SizeDelta(_needed);
    // What is still too large for the room is drawn smaller, whole.
    const float scale =
        std::min({1.0f, room.x > 0 ? room.x / _needed.x : 1.0f, room.y > 0 ? room.y / _needed.y : 1.0f});
    // A panel needing 600 by 400 in a room of 480 by 400 is drawn at 0.8 on both axes, so it keeps
    // its shape.
    GetTransform().LocalScale({scale, scale, 1});
}

}  // namespace engine
