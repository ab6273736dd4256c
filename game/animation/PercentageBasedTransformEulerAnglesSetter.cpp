/*
 * Blends two sets of Euler angles by percentage and writes the result to the transform in world or
 * local space.
 */
#include "game/animation/PercentageBasedTransformEulerAnglesSetter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/animation/PercentageLerp.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void PercentageBasedTransformEulerAnglesSetter::Set(float percentage) {
    if (!_transform || !_settings) {
        Debugger::Logger<WarningLogger>().Log(
            "PercentageBasedTransformEulerAnglesSetter :: needs a transform and its end points. Must Fix.", &Object());
        return;
    }
    // Each axis is blended as a plain number: 350 to 10 at 0.5 gives 180, the long way round.
    const engine::Vec3 angles = PercentageLerp(_settings->From, _settings->To, percentage);
    if (_world)
        _transform->EulerAngles(angles);
    else
        _transform->LocalEulerAngles(angles);
}

}  // namespace Hatchvale
