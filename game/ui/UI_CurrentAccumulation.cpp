/*
 * Writes one resource pile into a text line and sends up gain labels. An update from the pile runs
 * UpdateGainText, which may take a label from the pool and then refreshes the text, while the
 * claim signal runs UpdateText alone and so sends up no label. Initialize takes both signals and
 * StopFollowing drops them together.
 */
#include "game/ui/UI_CurrentAccumulation.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrentAccumulation.h"
#include "game/ui/NumberText.h"
#include "game/ui/UI_ResourceGain.h"

namespace Hatchvale {

void UI_CurrentAccumulation::StopFollowing() {
    // Clearing the pointer below makes a second call harmless, as when OnDisable is followed by
    // OnDestroy.
    if (!_accumulation) return;
    _accumulation->OnUpdated.Unsubscribe(this, &UI_CurrentAccumulation::UpdateGainText);
    _accumulation->OnClaimed.Unsubscribe(this, &UI_CurrentAccumulation::UpdateText);
    _accumulation = nullptr;
}

void UI_CurrentAccumulation::Initialize(float every, CurrentAccumulation& accumulation) {
    StopFollowing();
    _every = every;
    _accumulation = &accumulation;
    accumulation.OnUpdated.Subscribe(this, &UI_CurrentAccumulation::UpdateGainText);
    accumulation.OnClaimed.Subscribe(this, &UI_CurrentAccumulation::UpdateText);
    UpdateGainText();
}

void UI_CurrentAccumulation::UpdateGainText() {
    if (!_accumulation) return;
    const AccumulationResourceSettings& settings = _accumulation->Settings();
    if (!settings.AutoCollect && _gain && _holder && _fromTo) {
        // Both ends are copied again for each label, because the label gets a pointer it can write
        // through and may have changed them last time. The authored path stays as it was.
        _useFromTo.From = _fromTo->From;
        _useFromTo.To = _fromTo->To;
        if (UI_ResourceGain* gain =
                _gain->Get<UI_ResourceGain>(&_holder->GetTransform(), PoolReset::Local, PoolCopy::Active)) {
            gain->Reset();
            gain->Set(settings.Amount, false, &_useFromTo);
        }
    }
    UpdateText();
}

void UI_CurrentAccumulation::UpdateText() {
    if (!_accumulation || !_text) return;
    const AccumulationResourceSettings& settings = _accumulation->Settings();
    _value.clear();
    // With an Amount of 5, a Max of 20 and 15 piled up, the line reads "5" when AutoCollect is on
    // and "15/20" when it is off.
    if (settings.AutoCollect) {
        NumberText::Append(_value, settings.Amount);
    } else {
        NumberText::Append(_value, _accumulation->Current());
        _value += '/';
        NumberText::Append(_value, settings.Max);
    }
    // The text is assigned only when it differs, so a signal that changes nothing visible leaves
    // it alone.
    if (_value != _text->Value()) _text->Value(_value);
}

void UI_CurrentAccumulation::Reset() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

// A line put back in its pool must not keep writing for a nest that has moved on.
void UI_CurrentAccumulation::OnDisable() { StopFollowing(); }

void UI_CurrentAccumulation::OnDestroy() {
    StopFollowing();
    Poolable::OnDestroy();
}

}  // namespace Hatchvale
