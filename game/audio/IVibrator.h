#pragma once
// One strength of vibration. Callers ask Haptics for a vibrator anew for each vibration.
namespace Hatchvale {

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate() = 0;
};

}  // namespace Hatchvale
