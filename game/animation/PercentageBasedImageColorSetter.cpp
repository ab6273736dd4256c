/*
 * Each percentage becomes a blend of the two authored colours and is written to the image; while
 * the image or the colours are unset, a call only logs a warning.
 */
#include "game/animation/PercentageBasedImageColorSetter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/animation/PercentageLerp.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void PercentageBasedImageColorSetter::Set(float percentage) {
    if (!_image || !_settings) {
        Debugger::Logger<WarningLogger>().Log(
            "PercentageBasedImageColorSetter :: needs an image and its colours. Must Fix.", &Object());
        return;
    }
    _image->Color(PercentageLerp(_settings->From, _settings->To, percentage));
}

}  // namespace Hatchvale
