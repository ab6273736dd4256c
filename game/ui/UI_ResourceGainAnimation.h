#pragma once
// The pop of a resource entry when a particle lands on it. A landing while it plays starts it
// again from the beginning.
#include "engine/scene/Component.h"

namespace Hatchvale {

class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformScaleSetter;
class Vector3FromTo;

class UI_ResourceGainAnimation : public engine::Component {
public:
    // Only on an object that is shown; a hidden entry has nothing to pop.
    void Animate();

    // Authored.
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(PercentageBasedTransformScaleSetter* setter) { _setter = setter; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }
    void SetFromTo(const Vector3FromTo* fromTo) { _fromTo = fromTo; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    PercentageAnimation* _percentage = nullptr;
    PercentageBasedTransformScaleSetter* _setter = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    const Vector3FromTo* _fromTo = nullptr;
};

}  // namespace Hatchvale
