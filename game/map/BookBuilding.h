#pragma once
// A building whose doorstep opens the dragon book: the book screen listens to the class-wide
// signals, whichever book building the player walks onto.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class PlayerCharacter;
class HarvesterDetector;

class BookBuilding : public engine::Component {
public:
    static inline engine::Signal<> OnOpened;
    static inline engine::Signal<> OnClosed;

    // Authored.
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    HarvesterDetector* Detector() const { return _detector; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(PlayerCharacter& harvester);
    void Close();

    HarvesterDetector* _detector = nullptr;
    bool _subscribed = false;
};

}  // namespace Hatchvale
