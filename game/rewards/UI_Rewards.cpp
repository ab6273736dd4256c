/*
 * Ties the reward screen's parts together. Awake looks up the active board and hands it to the key
 * processor and the slots' holder, whose key callback leads back to the processor. Open shows the
 * visuals and runs Prepare, which refills the slots and restarts the pop-in; Close stops it and
 * hides them again.
 */
#include "game/rewards/UI_Rewards.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_KeyUsedProcessor.h"
#include "game/rewards/UI_RewardsHolder.h"
#include "game/rewards/UI_ScalePopupInOrder.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

void UI_Rewards::Awake() {
    _rewards = GetScene().FindFirstActive<Rewards>();
    if (!_rewards) Debugger::Logger<WarningLogger>().Log("UI_Rewards Found No Rewards. Must Fix.", &Object());
    if (_processor) _processor->Initialize(_keys, _next, _ad, _no, _rewards);
    UI_KeyUsedProcessor* processor = _processor;
    if (_holder)
        _holder->Initialize(this, _rewards, [processor] {
            if (processor) processor->Handle();
        });
}

void UI_Rewards::OnEnable() {
    if (_next) _next->OnPressed.Subscribe(this, &UI_Rewards::Close);
    if (_close) _close->OnPressed.Subscribe(this, &UI_Rewards::Close);
}

void UI_Rewards::OnDisable() {
    if (_next) _next->OnPressed.Unsubscribe(this, &UI_Rewards::Close);
    if (_close) _close->OnPressed.Unsubscribe(this, &UI_Rewards::Close);
}

void UI_Rewards::Prepare() {
    if (_keys) _keys->SetActive(true);
    if (_holder) _holder->Prepare();
    // The processor shows these when the keys run out, so a screen prepared again must put them
    // away.
    Show(_next, false);
    Show(_ad, false);
    Show(_no, false);
    // Raised once the slots are prepared but before the pop-in begins hiding and showing its
    // elements.
    OnPrepared.Raise();
    if (_animation) _animation->Begin({});
}

void UI_Rewards::Open() {
    if (_visuals) _visuals->SetActive(true);
    Prepare();
    OnOpened.Raise();
}

void UI_Rewards::Close() {
    // The pop-in would go on showing pieces of a board that is no longer on screen.
    if (_animation) _animation->Stop();
    if (_visuals) _visuals->SetActive(false);
    OnClosed.Raise();
}

bool UI_Rewards::IsOpen() const { return _visuals && _visuals->ActiveSelf(); }

void UI_Rewards::Show(UI_Button* button, bool show) {
    if (button) button->Object().SetActive(show);
}

}  // namespace Hatchvale
