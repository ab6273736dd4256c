/*
 * Builds the label's text in a reused buffer, as number and maximum or as prefix and number.
 */
#include "game/ui/UI_DefaultIntLabel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Debugger.h"
#include "game/ui/NumberText.h"

namespace Hatchvale {

void UI_DefaultIntLabel::Set(int number, int max) {
    if (!_text) {
        Debugger::Logger<WarningLogger>().Log("UI_DefaultIntLabel :: " + Object().Name() + " has no text. Must Fix.",
                                              &Object());
        return;
    }
    _buffer.clear();
    if (_showTotal) {
        NumberText::Append(_buffer, number);
        _buffer += '/';
        NumberText::Append(_buffer, max);
    } else {
        // Set(5, 8) with the prefix "x" gives "x5": max is not used here, just as the prefix is
        // not used above.
        _buffer += _extra;
        NumberText::Append(_buffer, number);
    }
    _text->Value(_buffer);
}

}  // namespace Hatchvale
