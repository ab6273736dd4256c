#pragma once
// The upgrades building: walking in opens the upgrade panel with the building's upgrades, walking
// out closes it. The panel listens to the class-wide signals, whichever building the player uses.
#include <vector>

#include "engine/core/Signal.h"
#include "game/player/WalkInBuilding.h"

namespace Hatchvale {

class Upgrade;

class Upgrades : public WalkInBuilding {
public:
    static inline engine::Signal<Upgrades&> OnOpened;
    static inline engine::Signal<> OnClosed;

    const std::vector<Upgrade*>& Content() const { return _upgrades; }

    // Authored.
    void SetUpgrades(std::vector<Upgrade*> upgrades) { _upgrades = std::move(upgrades); }

private:
    void Open() override { OnOpened.Raise(*this); }
    void Close() override { OnClosed.Raise(); }
    const char* Kind() const override { return "Upgrades"; }

    std::vector<Upgrade*> _upgrades;
};

}  // namespace Hatchvale
