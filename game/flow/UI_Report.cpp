#include "game/flow/UI_Report.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/ReportState.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_UnlocksHolder.h"

namespace Hatchvale {

void UI_Report::Awake() {
    if (InGameStateManager* manager = MonoServices::Get<InGameStateManager>()) _state = manager->State<ReportState>();
    if (!_state) Debugger::Logger<WarningLogger>().Log("UI_Report Found No ReportState. Must Fix.", &Object());
    if (_holder) {
        _holder->Clear();
        _holder->Add();
    }
}

void UI_Report::OnEnable() {
    if (_state) {
        _state->OnBegin.Subscribe(this, &UI_Report::Show);
        _state->OnEnd.Subscribe(this, &UI_Report::Hide);
    }
    if (_button) _button->OnPressed.Subscribe(this, &UI_Report::Continue);
}

void UI_Report::OnDisable() {
    if (_state) {
        _state->OnBegin.Unsubscribe(this, &UI_Report::Show);
        _state->OnEnd.Unsubscribe(this, &UI_Report::Hide);
    }
    if (_button) _button->OnPressed.Unsubscribe(this, &UI_Report::Continue);
}

void UI_Report::Show() {
    ShowVisuals(true);
    if (_audio)
        if (Audio* sound = _audio->Get<Audio>(true)) sound->Play();
    if (_holder) {
        // The window may have changed shape since the grid was built.
        _holder->FlexGridLayout();
        _holder->UnlockAnimation();
    }
}

void UI_Report::Continue() {
    if (_state) _state->Continue();
    ShowVisuals(false);
}

void UI_Report::Hide() { ShowVisuals(false); }

void UI_Report::ShowVisuals(bool show) {
    if (_visuals) _visuals->SetActive(show);
}

}  // namespace Hatchvale
