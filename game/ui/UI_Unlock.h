#pragma once
// One cell of the report's unlocks grid: a dragon kind, locked or unlocked, with an unlock
// animation (the cell grows along its scale path) for kinds unlocked during the level.
#include "game/core/Poolable.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Dragon;
class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformScaleSetter;
class Vector3FromTo;

class UI_Unlock : public Poolable {
public:
    UI_Unlock() = default;

    void Initialize(Hatchvale::Dragon& dragon);
    void Lock();
    void Unlock();
    void Set(float percentage);
    // Fills its parent.
    void Reset();
    // Shows the kind locked, then unlocked once the animation completes.
    void UnlockAnimation();
    Hatchvale::Dragon* Dragon() const { return _dragon; }
    bool ShowsUnlocked() const;
    bool Animating() const;

    // Authored.
    void SetLocked(engine::SceneObject* locked) { _locked = locked; }
    void SetUnlocked(engine::SceneObject* unlocked) { _unlocked = unlocked; }
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(PercentageBasedTransformScaleSetter* setter) { _setter = setter; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }
    void SetFromTo(const Vector3FromTo* fromTo) { _fromTo = fromTo; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::SceneObject* _locked = nullptr;
    engine::SceneObject* _unlocked = nullptr;
    PercentageAnimation* _percentage = nullptr;
    PercentageBasedTransformScaleSetter* _setter = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    const Vector3FromTo* _fromTo = nullptr;
    Hatchvale::Dragon* _dragon = nullptr;
    bool _subscribed = false;
};

}  // namespace Hatchvale
