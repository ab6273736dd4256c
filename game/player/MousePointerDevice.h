#pragma once
// The mouse as the game's pointer, for a desktop build that reads the mouse as a pointer
// rather than as touch 0 (none does yet). Unlike the touch device, the frame of the
// press reports Tapped and Holding together.
#include "game/player/IPointerDevice.h"

namespace Hatchvale {

class MousePointerDevice : public IPointerDevice {
public:
    // The primary (left) button.
    static constexpr int Key = 0;

    bool Tapped() const override;
    bool Holding() const override;
    bool Released() const override;
    engine::Vec2 Position() const override;
};

}  // namespace Hatchvale
