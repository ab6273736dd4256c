/*
 * Animate lowers the target by one spacing and starts a run whose signal feeds Set, which moves
 * the object from the previous target to the new one. A second run feeds Pop with the regrowth
 * scale. Initialize has to come first, since it records the place that Grow and GrowInsta return
 * to, and the spacing stays 0 until UpdateScale is called.
 */
#include "game/harvest/HarvestAnimation.h"

#include "engine/scene/Transform.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformEulerAnglesSetter.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"

namespace Hatchvale {

// Built at first use and kept until the program ends, so pointers to it stay valid.
const engine::Curve& HarvestAnimation::Straight() {
    static const engine::Curve straight = engine::Curve::Linear();
    return straight;
}

void HarvestAnimation::Initialize(int number) {
    _number = number >= 1 ? number : 1;
    _starting = _position = _previous = GetTransform().Position();
    if (_percentage) _percentage->Initialize(_durationCurve, nullptr);
    if (_anglesSetter) _anglesSetter->Initialize(_rotationFromTo);
    if (_popupSetter) _popupSetter->Initialize(_scaleSettings);
    if (_popup) _popup->Initialize(_scaleDuration, nullptr);
}

void HarvestAnimation::UpdateScale() {
    const float height = HEIGHT * GetTransform().LocalScale().y;
    // Four hits at scale 1 give 5 / 5 = 1 a step, so a full harvest sinks it by 4 of its 5.
    _spacing = height / static_cast<float>(_number + 1);
}

void HarvestAnimation::Animate() {
    // The step starts from the old target, not from where the object is now, so a hit landing
    // mid-step skips the rest of that step.
    _previous = _position;
    _position = _position - engine::Vec3::Up() * _spacing;
    if (_percentage)
        _percentage->Animate();
    else
        Place(_position);  // without a run to animate it, the step lands at once
}

void HarvestAnimation::Set(float percentage) {
    // The clamp keeps a curve that overshoots from carrying the object past either end of the
    // step.
    Place(_previous + (_position - _previous) * engine::math::Clamp01(_positionCurve->Evaluate(percentage)));
    if (_anglesSetter && _rotationFromTo)
        _anglesSetter->Set(engine::math::Clamp01(_rotationCurve->Evaluate(percentage)));
}

void HarvestAnimation::Pop(float percentage) {
    if (_popupSetter) _popupSetter->Set(percentage);
}

void HarvestAnimation::Place(engine::Vec3 position) {
    if (_positionSetter)
        _positionSetter->Set(position);
    else
        GetTransform().Position(position);
}

void HarvestAnimation::Grow() {
    // A sink run left going would call Set again and pull the object off its grown place.
    if (_percentage) _percentage->Stop();
    _position = _starting;
    Place(_starting);
    if (_popup && _popupSetter && _scaleDuration && _scaleSettings) _popup->Animate();
}

void HarvestAnimation::GrowInsta() {
    if (_popup) _popup->Stop();
    if (_percentage) _percentage->Stop();
    _position = _starting;
    Place(_starting);
    if (_popupSetter) _popupSetter->Set1();
}

void HarvestAnimation::OnEnable() {
    if (_percentage) {
        // Remembered so that OnDisable leaves the run it joined, even if SetPercentage has changed
        // the field since.
        _subscribedPercentage = _percentage;
        _percentage->OnPercentageUpdated.Subscribe(this, &HarvestAnimation::Set);
    }
    if (_popup) {
        _subscribedPopup = _popup;
        _popup->OnPercentageUpdated.Subscribe(this, &HarvestAnimation::Pop);
    }
}

void HarvestAnimation::OnDisable() {
    if (_subscribedPercentage) _subscribedPercentage->OnPercentageUpdated.Unsubscribe(this, &HarvestAnimation::Set);
    if (_subscribedPopup) _subscribedPopup->OnPercentageUpdated.Unsubscribe(this, &HarvestAnimation::Pop);
    _subscribedPercentage = _subscribedPopup = nullptr;
}

}  // namespace Hatchvale
