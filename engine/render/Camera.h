#pragma once
// A perspective camera on a scene object: it looks along its object's forward (+Z) axis.
// Screen points are in pixels, origin at the bottom left; a screen point's z is the distance
// from the camera along its forward axis.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;

    int PixelWidth() const { return _overrideWidth > 0 ? _overrideWidth : Screen::Width(); }
    int PixelHeight() const { return _overrideHeight > 0 ? _overrideHeight : Screen::Height(); }
    float Aspect() const;

    Mat4 ProjectionMatrix() const;
    Mat4 WorldToCameraMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ScreenPointToRay(Vec3 screen) const { return ScreenPointToRay(Vec2{screen.x, screen.y}); }

    // A number that stays the same while the view does (where the camera stands and looks, its
    // field of view, near plane and pixel size) and never comes back once it changes, for any
    // camera: a keeper of screen points worked out through this camera can tell when to work them
    // out again. Writing the same placement again keeps the number.
    std::uint64_t ViewVersion() const;

    // The first enabled camera, in the order cameras were enabled; kept as cameras come and go,
    // so asking every frame costs nothing.
    static Camera* Main() { return _main; }

    void OnEnable() override;
    void OnDisable() override;

    // Tests and headless runs may size a camera without a screen.
    void OverridePixelSize(int width, int height) {
        _overrideWidth = width;
        _overrideHeight = height;
    }

private:
    int _overrideWidth = 0;
    int _overrideHeight = 0;

    // What the screen points depend on; compared bit for bit, so that nothing that could change
    // a result passes for the same.
    struct Lens {
        float fieldOfView = 0;
        float nearClipPlane = 0;
        int width = 0;
        int height = 0;
    };
    struct Look {
        Vec3 position{};
        Quat rotation{};
        Lens lens;
    };
    // The look that `version` was given for, and the transforms' count when it was last confirmed.
    struct View {
        Look look;
        std::uint64_t confirmed = 0;
        std::uint64_t version = 0;  // 0 until the first look
    };
    mutable View _view;
    // The tangent of half the field of view, worked out again only when the field differs, bit
    // for bit: panels and arrows project points many times a frame.
    float HalfTangent() const;
    mutable float _tangentOf = 0;
    mutable float _tangent = 0;
    mutable bool _tangentKnown = false;
    static inline Camera* _main = nullptr;
};

}  // namespace engine
