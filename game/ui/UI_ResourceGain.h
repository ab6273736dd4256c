#pragma once
// The floating "+amount" over a resource entry. It drifts along its entry's path and goes back to
// its pool after the drift's duration; gains that arrive while it still collects are added to it.
#include "game/core/Poolable.h"

namespace Hatchvale {

class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformPositionSetter;
class UI_IntLabel;
class Vector3FromTo;

class UI_ResourceGain : public Poolable {
public:
    UI_ResourceGain() = default;

    // Starts the drift showing `gain`. The drift ends at `fromTo`'s end point with its x made
    // positive when `right`, negative otherwise; `fromTo` is the caller's own copy and keeps that
    // change.
    void Set(int gain, bool right, Vector3FromTo* fromTo);
    void Add(int gain);
    // Corner offsets to zero, so the label covers its (stretched) rectangle in the parent.
    void Reset();
    int Gain() const { return _gain; }

    void Update() override;

    // Authored.
    void SetLabel(UI_IntLabel* label) { _label = label; }
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(PercentageBasedTransformPositionSetter* setter) { _setter = setter; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish();

    UI_IntLabel* _label = nullptr;
    PercentageAnimation* _percentage = nullptr;
    PercentageBasedTransformPositionSetter* _setter = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    Vector3FromTo* _fromTo = nullptr;
    int _gain = 0;
    float _timer = 0;
};

}  // namespace Hatchvale
