#pragma once
// One cell of the report's unlocks grid: a dragon kind, locked or unlocked, with an unlock
// animation (the cell grows along its scale path) for kinds unlocked during the level.
#include "game/core/Poolable.h"
#include "game/ui/UnlockLook.h"

namespace Hatchvale {

class Dragon;

class UI_Unlock : public Poolable {
public:
    UI_Unlock() = default;

    void Initialize(Hatchvale::Dragon& dragon);
    void Lock() { _look.Lock(); }
    // Fills its parent.
    void Reset();
    // Shows the kind locked, then unlocked once the animation completes.
    void UnlockAnimation();
    Hatchvale::Dragon* Dragon() const { return _dragon; }
    bool ShowsUnlocked() const { return _look.ShowsUnlocked(); }
    bool Animating() const { return _look.Animating(); }

    // Authored.
    UnlockLook& Look() { return _look; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UnlockLook _look;
    Hatchvale::Dragon* _dragon = nullptr;
};

}  // namespace Hatchvale
