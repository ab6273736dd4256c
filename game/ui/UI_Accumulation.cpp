/*
 * Initialize writes the line's text into _value, and Show chooses between that text and the
 * question mark. Known and Initialize may come in either order, since each stores its own part and
 * ends in Show.
 */
#include "game/ui/UI_Accumulation.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AccumulationSettings.h"
#include "game/ui/NumberText.h"

namespace Hatchvale {

namespace {
// A std::string rather than a literal, so that Show can bind a reference to either text without
// building a temporary.
const std::string UNKNOWN = "?";
}  // namespace

void UI_Accumulation::AppendShort(std::string& text, float value) {
    // Six significant digits drop the float's noise (0.1 reads "0.1"); the browser's library has
    // no floating-point to_chars, so both builds format it the same way here.
    char digits[32];
    const int length = std::snprintf(digits, sizeof(digits), "%g", static_cast<double>(value));
    // snprintf returns the length it wanted, not what fitted, hence the cap at 31; a negative
    // result means failure and appends nothing.
    if (length > 0)
        text.append(digits, static_cast<std::size_t>(std::min(length, static_cast<int>(sizeof(digits)) - 1)));
}

void UI_Accumulation::Initialize(const AccumulationResourceSettings& resource, float every) {
    _value.clear();
    if (resource.AutoCollect) {
        NumberText::Append(_value, resource.Amount);
        _value += '/';
        // An Amount of 3 with a period of 1.5 reads "3/1.5s".
        AppendShort(_value, every);
        _value += 's';
    } else {
        NumberText::Append(_value, resource.Max);
    }
    Show();
}

void UI_Accumulation::Known(bool known) {
    _known = known;
    Show();
}

void UI_Accumulation::Show() {
    if (_icon && _icon->Enabled() != _known) _icon->Enabled(_known);
    const std::string& shown = _known ? _value : UNKNOWN;
    if (_text && shown != _text->Value()) _text->Value(shown);
}

void UI_Accumulation::Reset() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

}  // namespace Hatchvale
