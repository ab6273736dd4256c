#pragma once
// The pulse of a price tag when its purchase moves on. A pulse plays to its end: payments that
// arrive while it plays do not restart it.
#include "engine/scene/Component.h"

namespace Hatchvale {

class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformScaleSetter;
class Vector3FromTo;

class UI_BuyAnimation : public engine::Component {
public:
    // Starts a pulse unless one is playing or the tag is hidden.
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
    bool _subscribed = false;
};

}  // namespace Hatchvale
