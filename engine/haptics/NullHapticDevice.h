#pragma once
// Haptic devices without hardware: one that does nothing (headless, and wherever no device was
// found) and one that records every request, for tests.
#include <vector>

#include "engine/haptics/HapticDevice.h"

namespace engine {

class NullHapticDevice : public HapticDevice {
public:
    void Vibrate(int /*milliseconds*/) override {}
    void VibrateStandard() override {}
};

class RecordingHapticDevice : public HapticDevice {
public:
    // What was asked for, in order: a number of milliseconds, or STANDARD.
    static constexpr int STANDARD = -1;
    std::vector<int> Requests;

    void Vibrate(int milliseconds) override { Requests.push_back(milliseconds); }
    void VibrateStandard() override { Requests.push_back(STANDARD); }
};

}  // namespace engine
