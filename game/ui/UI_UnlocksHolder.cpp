/*
 * Builds the grid of dragon cells from their pools and fits it to the screen. Add appends a cell
 * for each dragon that has a template, then FlexGridLayout sizes the cells by the camera's aspect
 * and pads them to the middle. Add doesn't empty the list, so building again needs Clear first or
 * the cells double.
 */
#include "game/ui/UI_UnlocksHolder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/Dragons.h"
#include "game/player/DefaultCamera.h"
#include "game/ui/UI_Unlock.h"
#include "game/ui/UI_UnlocksProvider.h"

namespace Hatchvale {

void UI_UnlocksHolder::Clear() {
    for (UI_Unlock* cell : _unlocks)
        if (cell) cell->Return(PoolCopy::Hidden, PoolParent::Detach);
    _unlocks.clear();
}

void UI_UnlocksHolder::Add() {
    Dragons* dragons = MonoServices::Get<Dragons>();
    if (dragons && _provider) {
        _unlocks.reserve(_unlocks.size() + dragons->Current().size());
        for (Dragon* dragon : dragons->Current()) {
            UI_Unlock* cellTemplate = _provider->Get(dragon->Type);
            if (!cellTemplate) continue;
            UI_Unlock* cell =
                cellTemplate->Poolable::Get<UI_Unlock>(&GetTransform(), PoolReset::Local, PoolCopy::Active);
            if (!cell) continue;
            cell->Reset();
            cell->Initialize(*dragon);
            _unlocks.push_back(cell);
        }
    }
    FlexGridLayout();
}

// Blends linearly between the two aspects and clamps outside them. With _IPad at 150, a 9:16
// screen (0.5625) gives t = 0.35 and a side of 182.5.
float UI_UnlocksHolder::CellSize(float aspect) const {
    const float t = std::clamp((aspect - IPhoneX) / (IPad - IPhoneX), 0.0f, 1.0f);
    return 200.0f + (static_cast<float>(_IPad) - 200.0f) * t;
}

void UI_UnlocksHolder::FlexGridLayout() {
    if (!_layout) return;
    const engine::Camera* camera = nullptr;
    if (DefaultCamera* defaultCamera = MonoServices::Get<DefaultCamera>()) camera = defaultCamera->Camera();
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    const float c = CellSize(camera->Aspect());
    _layout->CellSize({c, c});
    auto* rect = _layout->GetComponent<engine::RectTransform>();
    const int cells = static_cast<int>(_unlocks.size());
    const int columns = _layout->ConstraintCount();
    // The sums below need a fixed column count, and columns below 1 would break the division. The
    // cell size is already applied by then.
    if (!rect || cells == 0 || _layout->Constraint() != engine::GridConstraint::FixedColumnCount || columns < 1) return;
    const int across = std::min(cells, columns);
    // Rounds up, so a part-filled last row counts: 7 cells in 3 columns make 3 rows.
    const int rows = (cells + columns - 1) / columns;
    const engine::Vec2 room = rect->SizeDelta();
    const engine::Vec2 gap = _layout->Spacing();
    // Three cells have only two gaps, so one gap is added back: room 700, side 200 and gap 10
    // leave (700 - 630 + 10) / 2 = 40. A grid wider than the room gets 0, not negative padding.
    const float left = std::max(0.0f, (room.x - static_cast<float>(across) * (c + gap.x) + gap.x) / 2);
    const float top = std::max(0.0f, (room.y - static_cast<float>(rows) * (c + gap.y) + gap.y) / 2);
    _layout->Padding({left, left, top, top});
}

void UI_UnlocksHolder::UnlockAnimation() {
    for (UI_Unlock* cell : _unlocks)
        if (cell->Dragon() && cell->Dragon()->UnlockedThisLevel()) cell->UnlockAnimation();
}

}  // namespace Hatchvale
