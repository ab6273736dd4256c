/*
 * The Set overloads form a chain: the first supplies the authored end points, the second blends
 * them into one position, and the last writes it in world or local space.
 */
#include "game/animation/PercentageBasedTransformPositionSetter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/animation/PercentageLerp.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void PercentageBasedTransformPositionSetter::Set(float percentage) {
    if (!_settings) {
        Debugger::Logger<WarningLogger>().Log("PercentageBasedTransformPositionSetter :: has no end points. Must Fix.",
                                              &Object());
        return;
    }
    Set(percentage, _settings->From, _settings->To);
}

// Works without Initialize. For x from 2 to 6, percentage 0.25 gives 3.
void PercentageBasedTransformPositionSetter::Set(float percentage, engine::Vec3 from, engine::Vec3 to) {
    Set(PercentageLerp(from, to, percentage));
}

void PercentageBasedTransformPositionSetter::Set(engine::Vec3 position) {
    // Checked here because the other overloads end in this one.
    if (!_transform) {
        Debugger::Logger<WarningLogger>().Log("PercentageBasedTransformPositionSetter :: has no transform. Must Fix.",
                                              &Object());
        return;
    }
    if (_world)
        _transform->Position(position);
    else
        _transform->LocalPosition(position);
}

}  // namespace Hatchvale
