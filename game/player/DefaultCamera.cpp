/*
 * Places a camera rig by a small state machine: the Follow and Tour calls only pick a state and a
 * target, and LateUpdate then moves the transform. Initialization must have set _current before
 * Start places the rig. Both SmoothFollowPlayer and Tour end by falling back to InstaFollowPlayer,
 * while SmoothFollowDragon lasts until another call replaces it. The smoothing of angles is
 * separate and touches none of this state.
 */
#include "game/player/DefaultCamera.h"

#include "game/player/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/player/Followable.h"

namespace Hatchvale {

namespace {

// Null gives the world origin, so callers check _current first; otherwise the rig would be sent to
// an offset from the origin.
engine::Vec3 Target(const Followable* target) {
    return target ? target->GetTransform().Position() : engine::Vec3::Zero();
}

// Shortest signed turn in degrees, above -180 and up to 180. From 350 to 10, fmod gives -340,
// which becomes 20; from 10 to 350, 340 becomes -20.
float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Critically damped approach to `target`; never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the output has reached or crossed the target from the side it started on; it then
    // lands there with no speed left over.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

// Any finger on the screen or any mouse button, pressed this frame or held; one lifting is not a touch.
bool Touched() {
    const engine::Input& input = engine::Input::Main();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::TouchPhase phase = input.GetTouch(i).phase;
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return true;
    }
    for (int button = 0; button < engine::Input::MOUSE_BUTTONS; ++button)
        if (input.GetMouseButtonDown(button) || input.GetMouseButton(button)) return true;
    return false;
}

// Starts and stops at rest.
float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Unrolls the target next to the current angle, so 350 to 10 is damped as 350 to 370. The result
// may therefore lie outside 0 to 360.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt);
}

}  // namespace

void DefaultCamera::Initialization() {
    _state = CameraState::InstaFollowPlayer;
    _current = _followable;
    if (!_followable)
        Debugger::Logger<WarningLogger>().Log("Followable Is Not Assign In Default Camera. Must Fix.", &Object());
}

void DefaultCamera::FollowDragon(Followable* dragon) {
    _current = dragon;
    _state = CameraState::SmoothFollowDragon;
}

void DefaultCamera::FollowPlayerInsta() {
    _state = CameraState::InstaFollowPlayer;
    _current = _followable;
}

void DefaultCamera::FollowPlayerSmooth() {
    _state = CameraState::SmoothFollowPlayer;
    _current = _followable;
}

// Calling this during a tour restarts it from the player's side, as the clock returns to zero.
void DefaultCamera::Tour(engine::Vec3 point) {
    _state = CameraState::Tour;
    _current = _followable;
    _tourPoint = point;
    _tourTime = 0;
}

// The glide is weighed between the live player point and the toured one, so the player walking
// meanwhile is followed and the way back ends exactly on them.
void DefaultCamera::Touring(float delta) {
    _tourTime += delta;
    // A finger already down when the tour begins also ends it. Following resumes in this same
    // frame, so the view is not left at the toured point for another one.
    if (Touched() || _tourTime >= TOUR_THERE + TOUR_HOLD + TOUR_BACK) {
        FollowPlayerInsta();
        InstaFollow();
        return;
    }
    // Holds at 1 between the two legs. At 0.6 s the weight is Ease(0.5) = 0.5, and at 2.3 s, 0.6 s
    // into the way back, it is 0.5 again.
    float weight = 1;
    if (_tourTime < TOUR_THERE)
        weight = Ease(_tourTime / TOUR_THERE);
    else if (_tourTime > TOUR_THERE + TOUR_HOLD)
        weight = 1 - Ease((_tourTime - TOUR_THERE - TOUR_HOLD) / TOUR_BACK);
    const engine::Vec3 there = _tourPoint + _direction * _forward + engine::Vec3::Up() * _vertical;
    GetTransform().Position(engine::Vec3::Lerp(PlayerOffsetPoint(), there, weight));
}

void DefaultCamera::Start() { InstaFollow(); }

void DefaultCamera::InstaFollow() {
    if (_current) GetTransform().Position(PlayerOffsetPoint());
}

engine::Vec3 DefaultCamera::PlayerOffsetPoint() const {
    // _direction is not normalised, so its length scales _forward. A target at (2, 0, 3),
    // direction (0, 0, -1), forward 5 and vertical 8 give (2, 8, -2).
    return Target(_current.Get()) + _direction * _forward + engine::Vec3::Up() * _vertical;
}

engine::Vec3 DefaultCamera::DragonOffsetPoint() const {
    return Target(_current.Get()) + _direction * _dragonForward + engine::Vec3::Up() * _dragonVertical;
}

void DefaultCamera::LateUpdate() {
    // With nothing to follow (a dragon destroyed mid-glide, no player authored) the camera stays.
    if (!_current) return;
    engine::Transform& transform = GetTransform();
    const float delta = engine::Time::DeltaTime();
    switch (_state) {
        case CameraState::InstaFollowPlayer: InstaFollow(); break;
        case CameraState::SmoothFollowPlayer: {
            const engine::Vec3 goal = PlayerOffsetPoint();
            const engine::Vec3 moved =
                engine::Vec3::MoveTowards(transform.Position(), goal, _playerSmoothFollow * delta);
            transform.Position(moved);
            // Measured after the move; the remaining gap, at most ARRIVED, closes on the next
            // LateUpdate.
            if (engine::Vec3::Distance(goal, moved) <= ARRIVED) FollowPlayerInsta();
            break;
        }
        case CameraState::Tour: Touring(delta); break;
        case CameraState::SmoothFollowDragon:
            transform.Position(
                engine::Vec3::MoveTowards(transform.Position(), DragonOffsetPoint(), _smoothFollow * delta));
            break;
    }
}

// Each axis is damped on its own, so the caller must pass the same velocity back on each call for
// the motion to stay continuous.
engine::Quat DefaultCamera::SmoothDampQuaternion(engine::Quat current, engine::Quat target, engine::Vec3& velocity,
                                                 float smoothTime) {
    const float dt = engine::Time::DeltaTime();
    const engine::Vec3 from = current.EulerAngles();
    const engine::Vec3 to = target.EulerAngles();
    const engine::Vec3 smoothed{SmoothDampAngle(from.x, to.x, velocity.x, smoothTime, dt),
                                SmoothDampAngle(from.y, to.y, velocity.y, smoothTime, dt),
                                SmoothDampAngle(from.z, to.z, velocity.z, smoothTime, dt)};
    return engine::Quat::Euler(smoothed);
}

// Leaves _state alone, so a shake interrupts neither a glide nor a tour.
void DefaultCamera::Shake(const ShakePreset& preset) {
    if (_shaker) _shaker->Shake(preset);
}

}  // namespace Hatchvale
