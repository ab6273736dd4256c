#pragma once
// The device's vibration facility, as the game sees it: a vibration of some milliseconds, or the
// device's own standard one. The back end installs its device at start-up; until then (headless,
// tests) the current device is one that does nothing, and tests install a recording one.
namespace engine {

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void VibrateStandard() = 0;

    // The installed device, or one that does nothing.
    static HapticDevice& Current() { return _current ? *_current : None(); }
    // `device` must outlive its installation; null puts back the one that does nothing.
    static void Install(HapticDevice* device) { _current = device; }

private:
    static HapticDevice& None();
    static inline HapticDevice* _current = nullptr;
};

}  // namespace engine
