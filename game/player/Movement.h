#pragma once
// Walks the player's character. A press that begins outside the user interface anchors a drag;
// every physics step the drag's direction, once it is at least `_required` pixels long, walks the
// character at a constant `_speed`, however long the drag. Each step starts from a standstill, so
// the character stops in the first step after the finger is lifted or brought back near the anchor.
//
// The pointer is read once a frame, before that frame's first physics step, so no step acts on
// input older than the frame it runs in.
//
// Lives on the player's object: Enable and Disable show and hide that object.
#include <optional>

#include "engine/core/Math.h"
#include "game/core/MonoService.h"

namespace engine {
class KinematicBody;
}

namespace Hatchvale {

class IMovementAnimator;
class IPointerDevice;

class Movement : public MonoService {
public:
    // Authored: the player's body (its velocity is set every physics step), its animator, the
    // dead zone in pixels and the walking speed in world units per second.
    void SetBody(engine::KinematicBody* body) { _body = body; }
    void SetAnimator(IMovementAnimator* animator) { _animator = animator; }
    void SetRequired(float pixels) { _required = pixels; }
    void SetSpeed(float speed) { _speed = speed; }

    // Whether input moves the player. Switching it off stands the player still from the next
    // step, re-anchors the drag at the pointer and hides the joystick.
    bool Allow() const { return _allow; }
    void Allow(bool allow);

    void Enable();
    void Disable();
    // Puts the player on `start`, the starting position of the map being played, and shows it;
    // without one (no map) the player stays where it is.
    void Restart(std::optional<engine::Vec3> start);

    void Update() override;
    void FixedUpdate() override;

protected:
    void Initialization() override {}

private:
    // Re-anchors the drag at the pointer (or where it began, with none) and shows the player.
    void Restart(const IPointerDevice* pointer);
    // Whether the pointer is over no user-interface element.
    bool SurfaceDetected() const;
    void ReadPointer();
    void Stand();

    engine::KinematicBody* _body = nullptr;
    IMovementAnimator* _animator = nullptr;
    float _required = 5;
    float _speed = 4;
    engine::Vec2 _starting{};
    engine::Vec2 _current{};
    bool _allow = true;
    bool _should = false;
    long long _readFrame = -1;
};

}  // namespace Hatchvale
