/*
 * Writes a local scale to the transform, either blended between the authored end points or reset
 * to one, and only logs a warning when something it needs is unset.
 */
#include "game/animation/PercentageBasedTransformScaleSetter.h"

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/animation/PercentageLerp.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void PercentageBasedTransformScaleSetter::Set(float percentage) {
    if (!_transform || !_settings) {
        Debugger::Logger<WarningLogger>().Log(
            "PercentageBasedTransformScaleSetter :: needs a transform and its end points. Must Fix.", &Object());
        return;
    }
    // From 1 to 3 on an axis, percentage 0.5 gives 2.
    _transform->LocalScale(PercentageLerp(_settings->From, _settings->To, percentage));
}

void PercentageBasedTransformScaleSetter::Set1() {
    // The end points are not needed here, so this works before Initialize.
    if (!_transform) {
        Debugger::Logger<WarningLogger>().Log("PercentageBasedTransformScaleSetter :: has no transform. Must Fix.",
                                              &Object());
        return;
    }
    _transform->LocalScale(engine::Vec3::One());
}

}  // namespace Hatchvale
