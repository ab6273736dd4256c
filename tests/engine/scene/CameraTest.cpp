#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    Scene scene;
    auto& obj = scene.CreateObject("camera");
    auto& cam = obj.AddComponent<Camera>();
    cam.OverridePixelSize(540, 960);
    obj.GetTransform().Position({0, 10, -5});
    obj.GetTransform().Rotation(Quat::LookRotation(Vec3{0, -10, 5}));
    Vec3 world{1, 0, 0};
    Vec3 screen = cam.WorldToScreenPoint(world);
    Vec3 back = cam.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 1, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    EXPECT_NEAR(back.z, 0, 1e-3);
    // The screen centre looks straight along the camera's forward axis.
    Ray ray = cam.ScreenPointToRay(Vec2{270, 480});
    Vec3 f = obj.GetTransform().Forward();
    EXPECT_NEAR(Vec3::Dot(ray.direction, f), 1, 1e-4);
    EXPECT_NEAR(cam.Aspect(), 0.5625f, 1e-6);
    EXPECT_EQ(Camera::Main(), &cam);
}

}  // namespace
