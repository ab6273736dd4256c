#pragma once
// Puts every upgrade back to its starting price and the multipliers to 1 when the save is wiped
// at the end of a level.
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/SaveWipeListener.h"

namespace Hatchvale {

class Upgrade;

class UpgradeManager : public engine::Component {
public:
    void Reset();

    // Authored.
    void SetUpgrades(std::vector<Upgrade*> upgrades) { _upgrades = std::move(upgrades); }
    const std::vector<Upgrade*>& Upgrades() const { return _upgrades; }

protected:
    void OnEnable() override;
    void OnDisable() override { _onDeleted.Stop(); }

private:
    std::vector<Upgrade*> _upgrades;
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
