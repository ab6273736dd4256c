#pragma once
// The pop of a resource entry when a particle lands on it. A landing while it plays starts it
// again from the beginning.
#include "game/ui/UI_ScalePulse.h"

namespace Hatchvale {

class UI_ResourceGainAnimation : public UI_ScalePulse {
public:
    UI_ResourceGainAnimation() : UI_ScalePulse("UI_ResourceGainAnimation", WhilePlaying::Restart) {}
};

}  // namespace Hatchvale
