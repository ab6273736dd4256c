#include "game/animation/RectTransformScalePopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

engine::Transform* RectTransformScalePopup::ScaleTarget() {
    if (auto* rect = GetComponent<engine::RectTransform>()) return &rect->GetTransform();
    // The run still keeps time and completes, so a chain of pop-ups waiting on this one goes on.
    Debugger::Logger<WarningLogger>().Log(
        "RectTransformScalePopup :: " + Object().Name() + " has no RectTransform to scale. Must Fix.", &Object());
    return nullptr;
}

}  // namespace Hatchvale
