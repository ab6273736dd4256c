#pragma once
// The game's button. A press plays the press-down animation at once; releasing on the button
// plays the release animation and only when that has finished reports the press, so what the press
// opens never hides the button's own feedback. Leaving the button while pressed cancels the press.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Hatchvale {

class UI_ButtonAnimationResponse;

class UI_Button : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerExitHandler {
public:
    // The pointer went down on the button.
    engine::Signal<> OnDown;
    // A press completed; raised just before OnPressed.
    engine::Signal<> OnUp;
    engine::Signal<> OnPressed;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;

    // A press is in progress.
    bool Inside() const { return _inside; }

    // Authored, required.
    void SetAnimation(UI_ButtonAnimationResponse* animation) { _animation = animation; }

protected:
    void OnDisable() override { _inside = false; }

private:
    void InvokePressed();
    void ReportMissingAnimation();

    UI_ButtonAnimationResponse* _animation = nullptr;
    bool _inside = false;
};

}  // namespace Hatchvale
