/*
 * Turns a pointer drag into a walk in two stages: reading the pointer updates the anchor, the
 * current point and whether the press counts, and the physics step turns those into facing,
 * velocity and animator speed. Update and FixedUpdate both ask for the reading; whichever runs
 * first in a frame does it. The joystick is told of each phase, but nothing is read back from it.
 */
#include "game/player/Movement.h"

#include "engine/core/Time.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/core/Vector2Extensions.h"
#include "game/player/Device.h"
#include "game/player/IMovementAnimator.h"
#include "game/player/UI_Joystick.h"

namespace Hatchvale {

namespace {

engine::Vec3 Flat(engine::Vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

// Switching off ends the motion here, since ReadPointer ignores the pointer from then on and would
// not see the release.
void Movement::Allow(bool allow) {
    _allow = allow;
    if (allow) return;
    Stand();
    Restart(&Device::Pointer());
    if (UI_Joystick* joystick = MonoServices::Get<UI_Joystick>()) joystick->Released();
}

void Movement::Enable() { Object().SetActive(true); }

void Movement::Disable() { Object().SetActive(false); }

void Movement::Restart(std::optional<engine::Vec3> start) {
    if (start) {
        if (_body)
            _body->MovePosition(*start);
        else
            GetTransform().Position(*start);
    } else {
        Debugger::Logger<WarningLogger>().Log("Movement Has No Map To Start On. Must Fix.", &Object());
    }
    // With no pointer the anchor keeps its place and the current point returns to it, so the drag
    // length is zero.
    Restart(nullptr);
}

void Movement::Restart(const IPointerDevice* pointer) {
    if (pointer) _starting = pointer->Position();
    _current = _starting;
    Enable();
}

bool Movement::SurfaceDetected() const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system no element can claim the press, so it counts.
    return !events || !events->IsPointerOverUI(Device::Pointer().Position());
}

void Movement::Update() { ReadPointer(); }

void Movement::ReadPointer() {
    if (!_allow) return;
    // Once a frame: the frame's first physics step may already have read it.
    const long long frame = engine::Time::FrameCount();
    if (_readFrame == frame) return;
    _readFrame = frame;

    const IPointerDevice& p = Device::Pointer();
    if (p.Tapped()) {
        // Decided once, at the tap: a press that began on the interface stays ignored through its
        // hold and release, even if it slides off.
        _should = SurfaceDetected();
        if (!_should) return;
        Restart(&p);
        if (UI_Joystick* joystick = MonoServices::Get<UI_Joystick>()) joystick->Tapped(Flat(p.Position()));
    }
    if (!_should) return;
    if (p.Released()) {
        Stand();
        Restart(&p);
        if (UI_Joystick* joystick = MonoServices::Get<UI_Joystick>()) joystick->Released();
        return;
    }
    // A device that reports Tapped and Holding in one frame gets here right after anchoring, with
    // the current point still on the anchor.
    if (p.Holding()) {
        _current = p.Position();
        if (UI_Joystick* joystick = MonoServices::Get<UI_Joystick>()) joystick->Holding(Flat(_current));
    }
}

// A frame can pass without a physics step; standing at once keeps the body and the animator
// from showing a walk that has already ended.
void Movement::Stand() {
    if (_body) _body->Velocity = engine::Vec3::Zero();
    if (_animator) _animator->SetSpeed(0);
}

void Movement::FixedUpdate() {
    ReadPointer();
    Stand();
    if (!_allow || !_should) return;

    // A drag exactly `_required` long walks.
    if (engine::Vec2::Distance(_current, _starting) < _required) return;
    // Normalized, so only the direction counts: drags of (3, 4) and (30, 40) both become (0.6,
    // 0.8).
    const engine::Vec3 facing = Vector2Extensions::ToTopDown((_current - _starting).Normalized());
    GetTransform().Rotation(engine::Quat::LookRotation(facing, engine::Vec3::Up()));
    if (_animator) _animator->SetSpeed(_speed);
    if (_body) _body->Velocity = facing * _speed;
}

}  // namespace Hatchvale
