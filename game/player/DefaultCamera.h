#pragma once
// Keeps the view camera at a fixed offset from what it follows: the player rigidly, or, while a
// dragon evolves, the dragon at a glide. Back from a dragon it glides to the player at its own
// speed and follows rigidly again once there. Glides are constant-speed moves that stop on the
// target. A tour shows the player a point of the map (the way out, as a level begins): an eased
// glide over to it, a hold, and an eased glide back; any touch or click ends it at once. The
// camera only moves; its rotation is the scene's.
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoService.h"
#include "game/player/CameraState.h"

namespace engine {
class Camera;
}

namespace Hatchvale {

class CameraShaker;
class Followable;
class ShakePreset;

class DefaultCamera : public MonoService {
public:
    // Within this distance a glide back to the player has arrived.
    static constexpr float ARRIVED = 0.05f;
    // A tour's legs, in seconds on the game's clock.
    static constexpr float TOUR_THERE = 1.2f;
    static constexpr float TOUR_HOLD = 0.5f;
    static constexpr float TOUR_BACK = 1.2f;

    // Authored.
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    // The shaker on the lens, below the rig this camera moves.
    void SetShaker(CameraShaker* shaker) { _shaker = shaker; }
    void SetFollowable(Followable* player) { _followable = player; }
    void SetDirection(engine::Vec3 direction) { _direction = direction; }
    void SetPlayerOffset(float vertical, float forward) {
        _vertical = vertical;
        _forward = forward;
    }
    void SetDragonOffset(float vertical, float forward) {
        _dragonVertical = vertical;
        _dragonForward = forward;
    }
    void SetSmoothFollow(float speed) { _smoothFollow = speed; }
    void SetPlayerSmoothFollow(float speed) { _playerSmoothFollow = speed; }

    engine::Camera* Camera() const { return _camera; }
    CameraState State() const { return _state; }

    // A brief shake of the view; nothing without a shaker.
    void Shake(const ShakePreset& preset);
    void FollowDragon(Followable* dragon);
    void FollowPlayerInsta();
    void FollowPlayerSmooth();
    // Looks at `point` from the player's offset, there and back, then follows the player rigidly.
    void Tour(engine::Vec3 point);

    // Smooths each Euler angle toward the target's along the shorter way round, critically
    // damped over `smoothTime`, with `velocity` (degrees per second) carried between calls.
    static engine::Quat SmoothDampQuaternion(engine::Quat current, engine::Quat target, engine::Vec3& velocity,
                                             float smoothTime);

    void Start() override;
    void LateUpdate() override;

protected:
    void Initialization() override;

private:
    CameraShaker* _shaker = nullptr;
    engine::Vec3 PlayerOffsetPoint() const;
    engine::Vec3 DragonOffsetPoint() const;
    void InstaFollow();
    void Touring(float delta);

    engine::Camera* _camera = nullptr;
    Followable* _followable = nullptr;
    engine::Vec3 _direction{0, 0, -1};
    float _vertical = 0;
    float _forward = 0;
    float _dragonVertical = 0;
    float _dragonForward = 0;
    float _smoothFollow = 1;
    float _playerSmoothFollow = 3;
    // A dragon can be destroyed while it is followed.
    engine::Ref<Followable> _current;
    CameraState _state = CameraState::InstaFollowPlayer;
    engine::Vec3 _tourPoint{};
    float _tourTime = 0;
};

}  // namespace Hatchvale
