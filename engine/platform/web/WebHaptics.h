#pragma once
// Vibration in the browser through navigator.vibrate, where the browser has it (most phones'
// browsers; desktop browsers and some others lack it, and then requests do nothing).
#include "engine/haptics/HapticDevice.h"

namespace engine {

class WebHaptics : public HapticDevice {
public:
    static constexpr int STANDARD_MILLISECONDS = 400;

    // Whether the browser offers vibration at all.
    static bool Available();
    void Vibrate(int milliseconds) override;
    void VibrateStandard() override { Vibrate(STANDARD_MILLISECONDS); }
};

}  // namespace engine
