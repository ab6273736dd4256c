#include "game/ui/UI_Dragon.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dragons/Dragon.h"
#include "game/ui/NumberText.h"
#include "game/ui/UI_AccumulationHolder.h"

namespace Hatchvale {

void UI_Dragon::StopFollowing() {
    if (_dragon) _dragon->OnCountUpdated.Unsubscribe(this, &UI_Dragon::SetCount);
    _dragon = nullptr;
}

void UI_Dragon::Initialize(Dragon& dragon) {
    Reset();
    StopFollowing();
    _dragon = &dragon;
    dragon.OnCountUpdated.Subscribe(this, &UI_Dragon::SetCount);
    SetCount(dragon.Count());
    if (_holder) {
        _holder->Clear();
        if (dragon.Type) _holder->Add(dragon.Type->Settings());
    }
}

void UI_Dragon::SetCount(int count) {
    if (_picture) _picture->Color(count > 0 ? engine::Rgba{1, 1, 1, 1} : _silhouette);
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
