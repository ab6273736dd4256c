#pragma once
// Screen-to-world helpers over a camera. Screen points are in pixels from the bottom left; a
// screen point's z is its distance from the camera.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Hatchvale::CameraExtensions {

engine::Vec3 CalculateScreenToWorldPosition(const engine::Camera& camera, engine::Vec3 p);
// The world point of (p.x, p.y) at the near clip plane plus `offset`; p.z is not used.
engine::Vec3 CalculateScreenToWorldPositionWithOffset(const engine::Camera& camera, engine::Vec3 p, float offset);
float GetNearPlane(const engine::Camera& camera, float offset);
engine::Vec3 GetCenterScreenPosition(const engine::Camera& camera);
engine::Vec3 GetBottomCenterScreenPosition(const engine::Camera& camera);
engine::Ray GetScreenToWorldRay(const engine::Camera& camera, engine::Vec3 p);
// The unit vector from the camera towards the point under screen point p on the far clip plane.
engine::Vec3 GetDirectionFarPlane(const engine::Camera& camera, engine::Vec3 p);
// The world extents of the whole screen at the near clip plane plus `offset`.
engine::Vec2 CalculateSizeWithOffset(const engine::Camera& camera, float offset);

}  // namespace Hatchvale::CameraExtensions
