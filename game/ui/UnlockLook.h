#pragma once
// The locked and the unlocked look of a dragon kind on a dragon screen, and the animation that
// grows its slot along a scale path on a first unlock. The evolutions screen's slots and the
// report's unlock cells each own one.
namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Dragon;
class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformScaleSetter;
class Vector3FromTo;

class UnlockLook {
public:
    UnlockLook() = default;
    UnlockLook(const UnlockLook&) = delete;
    UnlockLook& operator=(const UnlockLook&) = delete;

    // Points the scale path at its authored ends.
    void Initialize();
    void Lock();
    void Unlock();
    // The look that `dragon`'s record calls for.
    void Show(const Dragon& dragon);
    bool ShowsUnlocked() const;
    bool Animating() const;
    // The slot's scale follows the animation from now on, once however often it is asked.
    void Follow();
    void StopFollowing();

    PercentageAnimation* Percentage() const { return _percentage; }
    const DurationCurve* Curve() const { return _durationCurve; }

    // Authored.
    void SetLocked(engine::SceneObject* locked) { _locked = locked; }
    void SetUnlocked(engine::SceneObject* unlocked) { _unlocked = unlocked; }
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(PercentageBasedTransformScaleSetter* setter) { _setter = setter; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }
    void SetFromTo(const Vector3FromTo* fromTo) { _fromTo = fromTo; }

private:
    void Set(float percentage);

    engine::SceneObject* _locked = nullptr;
    engine::SceneObject* _unlocked = nullptr;
    PercentageAnimation* _percentage = nullptr;
    PercentageBasedTransformScaleSetter* _setter = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    const Vector3FromTo* _fromTo = nullptr;
    bool _following = false;
};

}  // namespace Hatchvale
