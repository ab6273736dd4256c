#pragma once
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/ui/UI_ButtonTransformAnimationResponse.h"

namespace Hatchvale {

// A press that moves the button's visual (down into its shadow, back up on release).
class UI_ButtonTransformPositionAnimationResponse
    : public UI_ButtonTransformAnimationResponse<PercentageBasedTransformPositionSetter> {};

}  // namespace Hatchvale
