/*
 * Turns world points into screen pixels and back from the object's position and rotation, and
 * gives a changed view a new number so that results worked out through it can be kept until then.
 * Both directions share the tangent cached by HalfTangent, which, like ViewVersion, writes mutable
 * members from const methods without a lock. Enabling and disabling keep a list in enabling order,
 * whose front is the main camera.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Mat4 Camera::ProjectionMatrix() const { return Mat4::Perspective(FieldOfView, Aspect(), NearClipPlane, FarClipPlane); }

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The scale is fixed at one, so a scaled object does not stretch its view.
    return Mat4::TRS(t.Position(), t.Rotation(), Vec3::One()).Inverse();
}

float Camera::HalfTangent() const {
    if (!_tangentKnown || std::memcmp(&_tangentOf, &FieldOfView, sizeof(float)) != 0) {
        _tangentOf = FieldOfView;
        _tangent = std::tan(FieldOfView * DEG2RAD * 0.5f);
        _tangentKnown = true;
    }
    return _tangent;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Transform& t = GetTransform();
    Vec3 view = t.Rotation().Inverse() * (world - t.Position());
    const float tanHalf = HalfTangent();
    // A point in the camera's own plane has no projection and would divide by zero. A point behind
    // the camera still gets pixels, mirrored, with a negative z, so callers must look at z.
    if (std::fabs(view.z) < 1e-12f) return {0, 0, 0};
    float ndcX = view.x / (view.z * tanHalf * Aspect());
    float ndcY = view.y / (view.z * tanHalf);
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(PixelWidth()),
            (ndcY * 0.5f + 0.5f) * static_cast<float>(PixelHeight()), view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Transform& t = GetTransform();
    const float tanHalf = HalfTangent();
    float ndcX = screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    float ndcY = screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    Vec3 view{ndcX * tanHalf * Aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z};
    return t.Position() + t.Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The ray starts on the near plane, not at the camera, so distances along it count from there.
    Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, NearClipPlane});
    Vec3 origin = GetTransform().Position();
    return {nearPoint, (nearPoint - origin).Normalized()};
}

std::uint64_t Camera::ViewVersion() const {
    static_assert(sizeof(Look) == 11 * 4, "a look is compared as raw bytes, so it has no padding");
    // Versions come from one count for all cameras, so a camera made where a destroyed one stood
    // never shows the old one's number.
    static std::uint64_t versions = 0;
    const Transform& t = GetTransform();
    const bool moved = _view.version == 0 || t.ChangedSince(_view.confirmed);
    const Lens lens{FieldOfView, NearClipPlane, PixelWidth(), PixelHeight()};
    if (!moved && std::memcmp(&lens, &_view.look.lens, sizeof(Lens)) == 0) return _view.version;
    Look now = _view.look;
    now.lens = lens;
    if (moved) {
        now.position = t.Position();
        now.rotation = t.Rotation();
        // Moved on even when the look proves the same, so one write of equal values is not read
        // again on every call.
        _view.confirmed = Transform::LatestChange();
    }
    // The first look needs a number even if its bytes equal the defaults, since 0 means none was
    // given yet.
    if (_view.version == 0 || std::memcmp(&now, &_view.look, sizeof(Look)) != 0) {
        _view.look = now;
        _view.version = ++versions;
    }
    return _view.version;
}

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
    _main = EnabledCameras().front();
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
    // The next camera in enabling order takes over; null when none is left.
    _main = EnabledCameras().empty() ? nullptr : EnabledCameras().front();
}

}  // namespace engine
