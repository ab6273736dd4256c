/*
 * Binds a pooled page to one dragon record and redraws it whenever that record reports a new
 * count. Initialize moves the subscription to the new record and rebuilds the production lines,
 * then calls SetCount, which refreshes the known or unknown look before the count text. Disabling
 * or destroying the page drops the subscription and the pointer, so a reused page needs Initialize
 * before it follows a dragon again.
 */
#include "game/ui/UI_Dragon.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dragons/Dragon.h"
#include "game/ui/NumberText.h"
#include "game/ui/UI_Accumulation.h"
#include "game/ui/UI_AccumulationHolder.h"

namespace Hatchvale {

void UI_Dragon::StopFollowing() {
    // Unsubscribes through the old pointer, so this must run before _dragon is overwritten; with
    // no dragon it does nothing.
    if (_dragon) _dragon->OnCountUpdated.Unsubscribe(this, &UI_Dragon::SetCount);
    _dragon = nullptr;
}

void UI_Dragon::Initialize(Dragon& dragon) {
    Reset();
    StopFollowing();
    _dragon = &dragon;
    dragon.OnCountUpdated.Subscribe(this, &UI_Dragon::SetCount);
    if (_holder) {
        _holder->Clear();
        if (dragon.Type) _holder->Add(dragon.Type->Settings());
    }
    // Comes after the lines are added, because ShowKnown marks just the lines the holder has at
    // that moment.
    SetCount(dragon.Count());
}

// The record flags its kind before it counts the new dragon, so the page learns both at once.
void UI_Dragon::ShowKnown() {
    const bool known = _dragon && _dragon->Unlocked();
    if (_picture) _picture->Color(known ? engine::Rgba{1, 1, 1, 1} : _silhouette);
    if (_name) {
        static const std::string UNKNOWN = "???";
        const std::string& name = known && _dragon->Type ? _dragon->Type->Name() : UNKNOWN;
        if (name != _name->Value()) _name->Value(name);
    }
    if (_holder)
        for (UI_Accumulation* line : _holder->Lines())
            if (line) line->Known(known);
}

void UI_Dragon::SetCount(int count) {
    ShowKnown();
    if (!_text) return;
    _value = "You Have: ";
    NumberText::Append(_value, count);
    if (_value != _text->Value()) _text->Value(_value);
}

void UI_Dragon::Reset() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

// Back in its pool, the page no longer speaks for the dragon it showed.
void UI_Dragon::OnDisable() { StopFollowing(); }

void UI_Dragon::OnDestroy() {
    StopFollowing();
    Poolable::OnDestroy();
}

}  // namespace Hatchvale
