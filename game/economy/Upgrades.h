#pragma once
// The upgrades building: walking in opens the upgrade panel with the building's upgrades, walking
// out closes it. The panel listens to the class-wide signals, whichever building the player uses.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class PlayerCharacter;
class HarvesterDetector;
class Upgrade;

class Upgrades : public engine::Component {
public:
    static inline engine::Signal<Upgrades&> OnOpened;
    static inline engine::Signal<> OnClosed;

    const std::vector<Upgrade*>& Content() const { return _upgrades; }

    // Authored.
    void SetUpgrades(std::vector<Upgrade*> upgrades) { _upgrades = std::move(upgrades); }
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    HarvesterDetector* Detector() const { return _detector; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(PlayerCharacter& harvester);
    void Close();

    std::vector<Upgrade*> _upgrades;
    HarvesterDetector* _detector = nullptr;
    bool _subscribed = false;
};

}  // namespace Hatchvale
