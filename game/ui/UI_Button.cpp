#include "game/ui/UI_Button.h"

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/ui/UI_ButtonAnimationResponse.h"

namespace Hatchvale {

void UI_Button::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    _inside = true;
    if (_animation)
        _animation->AnimateDown(nullptr);
    else
        ReportMissingAnimation();
    OnDown.Raise();
}

void UI_Button::OnPointerExit(const engine::PointerEventData& /*eventData*/) {
    if (!_inside) return;
    _inside = false;
    if (_animation) _animation->AnimateUp(nullptr);
}

void UI_Button::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    if (!_inside) return;
    _inside = false;
    if (!_animation) {
        // Without its animation the button still works; it just does not move.
        InvokePressed();
        return;
    }
    // The animation may live on another object and finish after this button is gone.
    engine::Ref<UI_Button> self(this);
    _animation->AnimateUp([self] {
        if (UI_Button* button = self.Get()) button->InvokePressed();
    });
}

void UI_Button::InvokePressed() {
    // A button switched off while its release played has been cut off.
    if (!IsActiveAndEnabled()) return;
    OnUp.Raise();
    OnPressed.Raise();
}

void UI_Button::ReportMissingAnimation() {
    Debugger::Logger<WarningLogger>().Log("UI_Button :: " + Object().Name() + " has no press animation. Must Fix.",
                                          &Object());
}

}  // namespace Hatchvale
