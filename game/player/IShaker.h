#pragma once
// Shakes the view with a preset. The camera's shaker does it; the null one stands in where a
// shake must not show (tests of what would shake).
namespace Hatchvale {

class CameraShaker;
class ShakePreset;

class IShaker {
public:
    virtual ~IShaker() = default;
    virtual void Shake(const ShakePreset& preset) = 0;
};

class DefaultShaker : public IShaker {
public:
    explicit DefaultShaker(CameraShaker* shaker) : _shaker(shaker) {}
    // Starts the camera's shaker with the preset and a fresh random phase.
    void Shake(const ShakePreset& preset) override;

private:
    CameraShaker* _shaker;
};

class NullShaker : public IShaker {
public:
    void Shake(const ShakePreset&) override {}
};

}  // namespace Hatchvale
