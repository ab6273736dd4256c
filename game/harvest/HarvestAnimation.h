#pragma once
// Moves a harvestable: each hit sinks it one step with a wobble, a full harvest leaves it sunk
// by Health / (Health + 1) of its height, and regrowth puts it back where it grew with a scale
// pop (or at once, without one, when the harvestable first appears).
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformEulerAnglesSetter;
class PercentageBasedTransformPositionSetter;
class PercentageBasedTransformScaleSetter;
class Vector3FromTo;

class HarvestAnimation : public engine::Component {
public:
    // The height of a harvestable at local scale 1.
    static constexpr float HEIGHT = 5;

    // `number` is the harvestable's Health; records where it grew.
    void Initialize(int number);
    // Recomputes the sink step from the object's current size.
    void UpdateScale();
    // One sink step, restarting a step still running.
    void Animate();
    // Back to the grown place, with the scale pop.
    void Grow();
    // Back to the grown place at full scale, no pop.
    void GrowInsta();

    engine::Vec3 Starting() const { return _starting; }
    float Spacing() const { return _spacing; }

    // Authored: the sink step's run, its placing and turning, and their shapes.
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetPositionSetter(PercentageBasedTransformPositionSetter* setter) { _positionSetter = setter; }
    void SetAnglesSetter(PercentageBasedTransformEulerAnglesSetter* setter) { _anglesSetter = setter; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }
    void SetRotationFromTo(const Vector3FromTo* rotationFromTo) { _rotationFromTo = rotationFromTo; }
    // Curves kept by their owner (an asset) for as long as this; a straight line when not set.
    void SetRotationCurve(const engine::Curve* curve) { _rotationCurve = curve ? curve : &Straight(); }
    void SetPositionCurve(const engine::Curve* curve) { _positionCurve = curve ? curve : &Straight(); }
    // Authored: the regrowth pop, a run of its own that scales the visible object between the
    // settings' scales over the settings' duration and curve.
    void SetPopup(PercentageAnimation* popup, PercentageBasedTransformScaleSetter* scaleSetter) {
        _popup = popup;
        _popupSetter = scaleSetter;
    }
    void SetScaleSettings(const DurationCurve* duration, const Vector3FromTo* scales) {
        _scaleDuration = duration;
        _scaleSettings = scales;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float percentage);
    void Pop(float percentage);
    void Place(engine::Vec3 position);

    PercentageAnimation* _percentage = nullptr;
    PercentageAnimation* _popup = nullptr;
    PercentageBasedTransformScaleSetter* _popupSetter = nullptr;
    PercentageBasedTransformPositionSetter* _positionSetter = nullptr;
    PercentageBasedTransformEulerAnglesSetter* _anglesSetter = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    const Vector3FromTo* _rotationFromTo = nullptr;
    // One straight line for every harvestable of the map, rather than two copies each.
    static const engine::Curve& Straight();
    const engine::Curve* _rotationCurve = &Straight();
    const engine::Curve* _positionCurve = &Straight();
    const DurationCurve* _scaleDuration = nullptr;
    const Vector3FromTo* _scaleSettings = nullptr;
    PercentageAnimation* _subscribedPercentage = nullptr;
    PercentageAnimation* _subscribedPopup = nullptr;
    engine::Vec3 _position{};
    engine::Vec3 _starting{};
    engine::Vec3 _previous{};
    float _spacing = 0;
    int _number = 1;
};

}  // namespace Hatchvale
