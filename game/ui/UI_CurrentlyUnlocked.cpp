/*
 * Writes how many dragons are unlocked, with or without the total. Set runs once on enable, to
 * catch up with changes missed while disabled, and then on each count update.
 */
#include "game/ui/UI_CurrentlyUnlocked.h"

#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragons.h"
#include "game/ui/NumberText.h"

namespace Hatchvale {

void UI_CurrentlyUnlocked::Awake() { _dragons = MonoServices::Get<Dragons>(); }

void UI_CurrentlyUnlocked::OnEnable() {
    Set();
    if (_dragons) {
        _dragons->OnAnyCountUpdated.Subscribe(this, &UI_CurrentlyUnlocked::Set);
        // Records that the subscription was made, so OnDisable uses _dragons only if OnEnable
        // found it.
        _listening = true;
    }
}

void UI_CurrentlyUnlocked::OnDisable() {
    if (_listening) _dragons->OnAnyCountUpdated.Unsubscribe(this, &UI_CurrentlyUnlocked::Set);
    _listening = false;
}

void UI_CurrentlyUnlocked::Set() {
    if (!_text || !_dragons) return;
    _value.clear();
    NumberText::Append(_value, _dragons->UnlockedCount());
    if (_showTotal) {
        _value += '/';
        NumberText::Append(_value, _dragons->TotalCount());
        _value += " Dragons Unlocked";
    }
    // An unchanged string is not assigned again.
    if (_value != _text->Value()) _text->Value(_value);
}

}  // namespace Hatchvale
