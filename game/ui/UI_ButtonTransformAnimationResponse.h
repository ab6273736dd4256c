/*
 * Plays a button's press and its release by running one percentage animation along one of two
 * paths. While the component is enabled, the animation's updates go straight to the setter, which
 * applies them to the transform. AnimateDown and AnimateUp differ only in the path they hand to
 * Animate, which prepares the animation and the setter before it starts the run. The completion
 * callback travels with the run and is handed over to the percentage animation.
 */
#pragma once
// The shared shape of the press animations that move or scale a transform: one percentage
// animation drives one setter along the down path or the up path.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/Debugger.h"
#include "game/ui/UI_ButtonAnimationResponse.h"

namespace Hatchvale {

// TSetter needs an Initialize that takes a Vector3FromTo pointer, and a Set that the percentage
// signal can call.
template <class TSetter>
class UI_ButtonTransformAnimationResponse : public UI_ButtonAnimationResponse {
public:
    void AnimateDown(std::function<void()> onCompleted) override { Animate(_downSettings, std::move(onCompleted)); }
    void AnimateUp(std::function<void()> onCompleted) override { Animate(_upSettings, std::move(onCompleted)); }

    // Authored.
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(TSetter* setter) { _setter = setter; }
    void SetCurveDuration(const DurationCurve* curveDuration) { _curveDuration = curveDuration; }
    void SetDownSettings(const Vector3FromTo* settings) { _downSettings = settings; }
    void SetUpSettings(const Vector3FromTo* settings) { _upSettings = settings; }

protected:
    void OnEnable() override {
        // With either part missing nothing is subscribed and _subscribed stays null, so the
        // matching OnDisable does nothing. Parts assigned after this point are not subscribed
        // until the next enable.
        if (!_percentage || !_setter) return;
        _percentage->OnPercentageUpdated.Subscribe(_setter, &TSetter::Set);
        _subscribed = _percentage;
        _subscriber = _setter;
    }
    void OnDisable() override {
        if (_subscribed) _subscribed->OnPercentageUpdated.Unsubscribe(_subscriber, &TSetter::Set);
        _subscribed = nullptr;
        _subscriber = nullptr;
    }

private:
    void Animate(const Vector3FromTo* path, std::function<void()> onCompleted) {
        // One missing part, the path included, skips the whole run, and the callback is then
        // called before AnimateDown or AnimateUp returns.
        if (!_percentage || !_setter || !_curveDuration || !path) {
            Debugger::Logger<WarningLogger>().Log(engine::TypeName<TSetter>() + " :: The press animation of " +
                                                      Object().Name() + " is not set up. Must Fix.",
                                                  &Object());
            // The press still goes through, only without moving.
            if (onCompleted) onCompleted();
            return;
        }
        // Both are initialized before Animate, so that what the run reports is applied along the
        // new path and not the one from the previous press.
        _percentage->Initialize(_curveDuration, std::move(onCompleted));
        _setter->Initialize(path);
        _percentage->Animate();
    }

    PercentageAnimation* _percentage = nullptr;
    TSetter* _setter = nullptr;
    const DurationCurve* _curveDuration = nullptr;
    const Vector3FromTo* _downSettings = nullptr;
    const Vector3FromTo* _upSettings = nullptr;
    // What OnEnable subscribed, so that OnDisable removes exactly that.
    PercentageAnimation* _subscribed = nullptr;
    TSetter* _subscriber = nullptr;
};

}  // namespace Hatchvale
