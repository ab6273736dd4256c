#pragma once
// The touch screen as the game's pointer. Only the first finger counts: a second finger on the
// screen neither steers nor interrupts the first.
#include "game/player/IPointerDevice.h"

namespace Hatchvale {

class TouchPointerDevice : public IPointerDevice {
public:
    static constexpr int TOUCH_INDEX = 0;

    // In the frame a finger lands only Tapped is true; Holding starts in the next frame.
    bool Tapped() const override;
    bool Holding() const override;
    bool Released() const override;
    // (0, 0) with no finger on the screen.
    engine::Vec2 Position() const override;
};

}  // namespace Hatchvale
