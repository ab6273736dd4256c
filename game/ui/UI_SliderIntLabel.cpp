/*
 * Shows a number against its maximum, both as a bar and as text built in a member buffer whose
 * storage is reused between calls.
 */
#include "game/ui/UI_SliderIntLabel.h"

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Debugger.h"
#include "game/ui/NumberText.h"

namespace Hatchvale {

void UI_SliderIntLabel::Set(int number, int max) {
    if (!_image || !_text) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_SliderIntLabel :: " + Object().Name() + " needs its bar and its text. Must Fix.", &Object());
        return;
    }
    // Nothing to fill towards when there is no maximum.
    const float fill = max == 0 ? 0.0f : static_cast<float>(number) / static_cast<float>(max);
    // Only the bar is clamped: 12 of 10 fills it completely, while the text is still given 12.
    _image->FillAmount(engine::math::Clamp01(fill));
    _buffer.clear();
    NumberText::Append(_buffer, number);
    _buffer += '/';
    NumberText::Append(_buffer, max);
    _text->Value(_buffer);
}

}  // namespace Hatchvale
