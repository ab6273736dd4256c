#pragma once
// Pops a user-interface rectangle (reward entries appearing one after another) by its local
// scale. The rectangle is looked up on this object at each run, so one added later is found.
#include "game/animation/ScalePopup.h"

namespace Hatchvale {

class RectTransformScalePopup : public ScalePopup {
protected:
    engine::Transform* ScaleTarget() override;
};

}  // namespace Hatchvale
