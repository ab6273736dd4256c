#pragma once
// Vibration through SDL: a haptic device's rumble where one exists, else the rumble of the first
// game controller. Where there is neither (most desktops), requests do nothing and nothing is
// reported: vibration is a nicety, not something to warn about.
#include "engine/haptics/HapticDevice.h"

namespace engine {

class SdlHaptics : public HapticDevice {
public:
    // Strength of a rumble, 0 to 1, and how long the device's standard vibration lasts.
    static constexpr float STRENGTH = 0.75f;
    static constexpr int STANDARD_MILLISECONDS = 400;

    SdlHaptics() = default;
    ~SdlHaptics() override { Close(); }
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Looks for a device; true when one was found.
    bool Open();
    void Close();
    bool HasDevice() const { return _haptic || _controller; }

    void Vibrate(int milliseconds) override;
    void VibrateStandard() override { Vibrate(STANDARD_MILLISECONDS); }

private:
    void* _haptic = nullptr;      // SDL_Haptic
    void* _controller = nullptr;  // SDL_GameController
    unsigned _subsystems = 0;
};

}  // namespace engine
