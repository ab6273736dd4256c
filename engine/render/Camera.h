#pragma once
// A perspective camera on a scene object: it looks along its object's forward (+Z) axis.
// Screen points are in pixels, origin at the bottom left; a screen point's z is the distance
// from the camera along its forward axis.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Mat4 ProjectionMatrix() const;
    Mat4 WorldToCameraMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ScreenPointToRay(Vec3 screen) const { return ScreenPointToRay(Vec2{screen.x, screen.y}); }

    // The first enabled camera, in the order cameras were enabled; kept as cameras come and go,
    // so asking every frame costs nothing.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    // Tests and headless runs may size a camera without a screen.
    void OverridePixelSize(int width, int height) { _overrideWidth = width; _overrideHeight = height; }

private:
    int _overrideWidth = 0;
    int _overrideHeight = 0;
};

}  // namespace engine
