#pragma once
// A building the player opens by walking into its detector's volume and closes by walking out:
// it listens to the detector while enabled.
#include "engine/scene/Component.h"

namespace Hatchvale {

class HarvesterDetector;
class PlayerCharacter;

class WalkInBuilding : public engine::Component {
public:
    // Authored.
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    HarvesterDetector* Detector() const { return _detector; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // The building's name in the warning about a missing detector.
    virtual const char* Kind() const = 0;

private:
    void Entered(PlayerCharacter& harvester);
    void Left();

    HarvesterDetector* _detector = nullptr;
    bool _subscribed = false;
};

}  // namespace Hatchvale
