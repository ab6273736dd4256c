#pragma once
// The three strengths of vibration the game knows, and the one that does nothing (handed out
// while the player has vibration switched off).
#include "engine/haptics/HapticDevice.h"
#include "game/audio/IVibrator.h"

namespace Hatchvale {

// A short tap.
class TinyVibrator : public IVibrator {
public:
    static constexpr int MILLISECONDS = 50;
    void Vibrate() override { engine::HapticDevice::Current().Vibrate(MILLISECONDS); }
};

// The device's standard vibration.
class MediumVibrator : public IVibrator {
public:
    void Vibrate() override { engine::HapticDevice::Current().VibrateStandard(); }
};

// A stronger tap.
class LargeVibrator : public IVibrator {
public:
    static constexpr int MILLISECONDS = 100;
    void Vibrate() override { engine::HapticDevice::Current().Vibrate(MILLISECONDS); }
};

class NullVibrator : public IVibrator {
public:
    void Vibrate() override {}
};

}  // namespace Hatchvale
