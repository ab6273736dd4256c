#pragma once
// A UI element that pulses in scale: a percentage animation runs the pulse and a scale setter
// writes it. The price tag's pulse and the resource entry's pop are both one; they differ only in
// what a new pulse does while one plays.
#include "engine/scene/Component.h"

namespace Hatchvale {

class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformScaleSetter;
class Vector3FromTo;

class UI_ScalePulse : public engine::Component {
public:
    // What a pulse asked for while one plays does.
    enum class WhilePlaying : bool { KeepPlaying, Restart };

    // Starts a pulse, unless the object is hidden (a hidden element has nothing to pulse) or one
    // is playing and this pulse keeps playing.
    void Animate();

    // Authored.
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(PercentageBasedTransformScaleSetter* setter) { _setter = setter; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }
    void SetFromTo(const Vector3FromTo* fromTo) { _fromTo = fromTo; }

protected:
    UI_ScalePulse(const char* className, WhilePlaying whilePlaying)
        : _className(className), _whilePlaying(whilePlaying) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const char* _className;
    WhilePlaying _whilePlaying;
    PercentageAnimation* _percentage = nullptr;
    PercentageBasedTransformScaleSetter* _setter = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    const Vector3FromTo* _fromTo = nullptr;
    bool _subscribed = false;
};

}  // namespace Hatchvale
