#pragma once
// The reward screen: the board's chests in their slots, the best reward beside them, the key
// counter and the next button. Prepare fills and shows the board; its elements pop up in order.
// Open and Close show and hide the screen for the buttons that lead to and away from it.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Rewards;
class UI_Attractor;
class UI_GemFlight;
class UI_Button;
class UI_KeyUsedProcessor;
class UI_RewardsHolder;
class UI_ScalePopupInOrder;

class UI_Rewards : public engine::Component {
public:
    engine::Signal<> OnPrepared;
    // Raised when the screen is shown and when it is hidden.
    engine::Signal<> OnOpened;
    engine::Signal<> OnClosed;

    void Prepare();
    void Open();
    void Close();
    bool IsOpen() const;

    UI_Attractor* Attractor() const { return _attractor; }
    // Where an opened chest's gems fly to the counter; null when the screen shows no flight.
    UI_GemFlight* Flight() const { return _flight; }
    UI_RewardsHolder* Holder() const { return _holder; }
    UI_Button* Next() const { return _next; }
    // The out-of-keys offer's buttons: a key for gems, and no thanks.
    UI_Button* Ad() const { return _ad; }
    UI_Button* No() const { return _no; }
    UI_KeyUsedProcessor* Processor() const { return _processor; }
    Rewards* Board() const { return _rewards; }
    UI_Button* CloseButton() const { return _close; }
    engine::SceneObject* Keys() const { return _keys; }

    // Authored.
    void SetHolder(UI_RewardsHolder* holder) { _holder = holder; }
    void SetAttractor(UI_Attractor* attractor) { _attractor = attractor; }
    void SetFlight(UI_GemFlight* flight) { _flight = flight; }
    void SetProcessor(UI_KeyUsedProcessor* processor) { _processor = processor; }
    void SetAnimation(UI_ScalePopupInOrder* animation) { _animation = animation; }
    void SetKeys(engine::SceneObject* keys) { _keys = keys; }
    void SetButtons(UI_Button* next, UI_Button* ad, UI_Button* no) {
        _next = next;
        _ad = ad;
        _no = no;
    }
    // The part shown and hidden, and the button that leaves the screen whatever the keys.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetCloseButton(UI_Button* close) { _close = close; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(UI_Button* button, bool show);

    UI_RewardsHolder* _holder = nullptr;
    UI_Attractor* _attractor = nullptr;
    UI_GemFlight* _flight = nullptr;
    UI_KeyUsedProcessor* _processor = nullptr;
    UI_ScalePopupInOrder* _animation = nullptr;
    engine::SceneObject* _keys = nullptr;
    engine::SceneObject* _visuals = nullptr;
    UI_Button* _next = nullptr;
    UI_Button* _ad = nullptr;
    UI_Button* _no = nullptr;
    UI_Button* _close = nullptr;
    Rewards* _rewards = nullptr;
};

}  // namespace Hatchvale
