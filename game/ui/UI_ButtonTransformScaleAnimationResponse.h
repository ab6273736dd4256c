#pragma once
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/ui/UI_ButtonTransformAnimationResponse.h"

namespace Hatchvale {

// A press that squeezes the button and lets it spring back on release.
class UI_ButtonTransformScaleAnimationResponse
    : public UI_ButtonTransformAnimationResponse<PercentageBasedTransformScaleSetter> {};

}  // namespace Hatchvale
