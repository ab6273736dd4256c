#pragma once
// The pulse of a price tag when its purchase moves on. A pulse plays to its end: payments that
// arrive while it plays do not restart it.
#include "game/ui/UI_ScalePulse.h"

namespace Hatchvale {

class UI_BuyAnimation : public UI_ScalePulse {
public:
    UI_BuyAnimation() : UI_ScalePulse("UI_BuyAnimation", WhilePlaying::KeepPlaying) {}
};

}  // namespace Hatchvale
