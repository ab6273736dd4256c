#pragma once
// Pops a world object (a harvestable growing back, say) by its own local scale.
#include "engine/scene/Component.h"
#include "game/animation/ScalePopup.h"

namespace Hatchvale {

class TransformScalePopup : public ScalePopup {
protected:
    engine::Transform* ScaleTarget() override { return &GetTransform(); }
};

}  // namespace Hatchvale
