/*
 * Turns pixel positions into world points, rays, directions and extents by leaving the projection
 * itself to the camera. The offset variant replaces a point's z with a distance built from the
 * near clip plane, and the size calculation sends both screen corners through that same path.
 * Nothing is stored, so a result holds only for the camera's state at the call.
 */
#include "game/core/CameraExtensions.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Hatchvale::CameraExtensions {

engine::Vec3 CalculateScreenToWorldPosition(const engine::Camera& camera, engine::Vec3 p) {
    return camera.ScreenToWorldPoint(p);
}

engine::Vec3 CalculateScreenToWorldPositionWithOffset(const engine::Camera& camera, engine::Vec3 p, float offset) {
    return camera.ScreenToWorldPoint({p.x, p.y, GetNearPlane(camera, offset)});
}

float GetNearPlane(const engine::Camera& camera, float offset) { return camera.NearClipPlane + offset; }

engine::Vec3 GetCenterScreenPosition(const engine::Camera& camera) {
    // A 1080 by 1920 screen gives (540, 960, 0); z is a distance of zero, so set a depth before
    // converting the point to world space.
    return {static_cast<float>(camera.PixelWidth()) * 0.5f, static_cast<float>(camera.PixelHeight()) * 0.5f, 0};
}

engine::Vec3 GetBottomCenterScreenPosition(const engine::Camera& camera) {
    return {static_cast<float>(camera.PixelWidth()) * 0.5f, 0, 0};
}

engine::Ray GetScreenToWorldRay(const engine::Camera& camera, engine::Vec3 p) { return camera.ScreenPointToRay(p); }

engine::Vec3 GetDirectionFarPlane(const engine::Camera& camera, engine::Vec3 p) {
    // The point under p on the far plane. (Adding the ray's world direction to the pixel position
    // would mix pixels with world units and point elsewhere as soon as the camera turns.)
    const engine::Vec3 far = camera.ScreenToWorldPoint({p.x, p.y, camera.FarClipPlane});
    // Subtracting the camera's position leaves a direction in world axes, and normalizing drops
    // the far-plane distance from it.
    return (far - camera.GetTransform().Position()).Normalized();
}

engine::Vec2 CalculateSizeWithOffset(const engine::Camera& camera, float offset) {
    const engine::Vec3 bottomLeft = CalculateScreenToWorldPositionWithOffset(camera, {0, 0, 0}, offset);
    const engine::Vec3 topRight = CalculateScreenToWorldPositionWithOffset(
        camera, {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()), 0}, offset);
    // The extents are measured along the world's x and y axes, not the camera's own; fabs keeps
    // them positive whichever corner has the larger coordinate.
    return {std::fabs(topRight.x - bottomLeft.x), std::fabs(topRight.y - bottomLeft.y)};
}

}  // namespace Hatchvale::CameraExtensions
