#pragma once
// Grows or shrinks an object's local scale along an easing curve, one frame at a time. A new run
// abandons the running one without its completion; ShouldPop false skips the animation and only
// completes. The two concrete pop-ups differ only in which transform they scale.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Curve;
class Transform;
}  // namespace engine

namespace Hatchvale {

class Vector3AnimationSettings;

class ScalePopup : public engine::Component {
public:
    // Raised when a run starts, before its first scale is set.
    engine::Signal<> OnBegin;

    bool ShouldPop() const { return _shouldPop; }
    void ShouldPop(bool shouldPop) { _shouldPop = shouldPop; }

    // The settings (and so their curve) must outlive the run.
    void Begin(const Vector3AnimationSettings& animationSettings, std::function<void()> onCompleted);
    // The first scale is set before this returns; `onCompleted` comes the frame after the last
    // scale. `curve` must outlive the run.
    void BeginPopup(engine::Vec3 from, engine::Vec3 to, float duration, const engine::Curve& curve,
                    std::function<void()> onCompleted);
    // Ends the running run, if any, without its completion.
    void StopAnimation();
    void ResetTo1();
    void BeginPopupInstantly(const Vector3AnimationSettings& settings);
    bool Running() const { return RoutineRunning(_running); }

protected:
    ScalePopup() = default;
    // The transform a run scales; looked up when each run starts.
    virtual engine::Transform* ScaleTarget() = 0;

private:
    engine::Routine Run(engine::Vec3 from, engine::Vec3 to, float duration, const engine::Curve* curve,
                        std::function<void()> onCompleted);
    void SetScale(engine::Vec3 scale);

    bool _shouldPop = true;
    engine::RoutineHandle _running;
    engine::Transform* _target = nullptr;
};

}  // namespace Hatchvale
