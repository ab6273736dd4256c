/*
 * Routes state changes through ShowState, which keeps the checkmark in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::IsOn(bool on) {
    if (on == _isOn) return;
    // Stored before the signal is raised, so a listener calling IsOn with the same value returns
    // at once.
    _isOn = on;
    ShowState();
    OnValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::Checkmark(Graphic* checkmark) {
    _checkmark = checkmark;
    ShowState();
}

void Toggle::ShowState() {
    if (_checkmark) _checkmark->Enabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (!_interactable || !IsActiveAndEnabled()) return;
    IsOn(!_isOn);
}

}  // namespace engine
