#pragma once
// An on/off switch. A click (press and release on it) flips it while it is interactable; the
// checkmark graphic is shown while it is on.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class Toggle : public Component, public IPointerClickHandler {
public:
    // Raised with the new state whenever it changes, by a click or by IsOn(bool).
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void IsOn(bool on);
    // Shows a state without telling anyone: for owners that show a value they already know.
    void SetIsOnWithoutNotify(bool on);

    bool Interactable() const { return _interactable; }
    void Interactable(bool interactable) { _interactable = interactable; }

    Graphic* Checkmark() const { return _checkmark; }
    void Checkmark(Graphic* checkmark);

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnEnable() override { ShowState(); }

private:
    void ShowState();

    Graphic* _checkmark = nullptr;
    bool _isOn = false;
    bool _interactable = true;
};

}  // namespace engine
