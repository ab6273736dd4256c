#include "game/ui/UI_Accumulation.h"

#include <charconv>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AccumulationSettings.h"
#include "game/ui/NumberText.h"

namespace Hatchvale {

void UI_Accumulation::AppendShort(std::string& text, float value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    text.append(digits, result.ptr);
}

void UI_Accumulation::Initialize(const AccumulationResourceSettings& resource, float every) {
    _value.clear();
    if (resource.AutoCollect) {
        NumberText::Append(_value, resource.Amount);
        _value += '/';
        AppendShort(_value, every);
        _value += 's';
    } else {
        NumberText::Append(_value, resource.Max);
    }
    if (_text && _value != _text->Value()) _text->Value(_value);
}

void UI_Accumulation::Reset() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

}  // namespace Hatchvale
