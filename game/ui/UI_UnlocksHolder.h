#pragma once
// The level report's grid of every dragon kind, locked or unlocked. It is built once; each
// showing animates the kinds unlocked for the first time during the level. Its cells grow from
// _IPad canvas units on a 3:4 screen to 200 on a tall phone.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
}

namespace Hatchvale {

class UI_Unlock;
class UI_UnlocksProvider;

class UI_UnlocksHolder : public engine::Component {
public:
    static constexpr float IPhoneX = 0.46153846f;
    static constexpr float IPad = 0.75f;

    // Every cell back to its pool.
    void Clear();
    // One cell per kind of the registry, in order, then the cell size.
    void Add();
    // The cell size for the screen's shape; the cells stand in the middle of the grid's rectangle,
    // so the grid reads centred under the report's lines whatever size they come out.
    void FlexGridLayout();
    void UnlockAnimation();
    // The cell side for a screen of `aspect` (width over height).
    float CellSize(float aspect) const;
    const std::vector<UI_Unlock*>& Cells() const { return _unlocks; }

    // Authored.
    void SetProvider(const UI_UnlocksProvider* provider) { _provider = provider; }
    void SetLayout(engine::GridLayoutGroup* layout) { _layout = layout; }
    void SetIPadSize(int size) { _IPad = size; }

private:
    const UI_UnlocksProvider* _provider = nullptr;
    engine::GridLayoutGroup* _layout = nullptr;
    int _IPad = 150;
    std::vector<UI_Unlock*> _unlocks;
};

}  // namespace Hatchvale
