#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "game/core/CameraExtensions.h"

namespace {

using namespace Hatchvale;
using engine::Vec3;

// A camera at the origin looking along +Z with a 90 degree field of view on a 200 x 100 screen:
// at distance d the screen spans 2d high and 4d wide.
struct CameraExtensionsTest : ::testing::Test {
    void SetUp() override {
        camera.FieldOfView = 90;
        camera.NearClipPlane = 1;
        camera.FarClipPlane = 100;
        camera.OverridePixelSize(200, 100);
    }
    engine::Scene scene;
    engine::Camera& camera = scene.CreateObject("camera").AddComponent<engine::Camera>();
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraExtensionsTest, ScreenPositionsAndPlanes) {
    EXPECT_EQ(CameraExtensions::GetCenterScreenPosition(camera), Vec3(100, 50, 0));
    EXPECT_EQ(CameraExtensions::GetBottomCenterScreenPosition(camera), Vec3(100, 0, 0));
    EXPECT_FLOAT_EQ(CameraExtensions::GetNearPlane(camera, 2), 3);
    ExpectNear(CameraExtensions::CalculateScreenToWorldPosition(camera, {200, 100, 5}), {10, 5, 5});
    // The offset counts from the near plane, whatever the point's own depth.
    ExpectNear(CameraExtensions::CalculateScreenToWorldPositionWithOffset(camera, {0, 0, 50}, 1), {-4, -2, 2});
}

TEST_F(CameraExtensionsTest, SizeRaysAndFarDirection) {
    const engine::Vec2 size = CameraExtensions::CalculateSizeWithOffset(camera, 1);
    EXPECT_NEAR(size.x, 8, 1e-4f);
    EXPECT_NEAR(size.y, 4, 1e-4f);
    const engine::Ray ray = CameraExtensions::GetScreenToWorldRay(camera, {100, 50, 0});
    ExpectNear(ray.direction, Vec3::Forward());
    ExpectNear(CameraExtensions::GetDirectionFarPlane(camera, {100, 50, 0}), Vec3::Forward());

    camera.GetTransform().Position({0, 10, 0});
    camera.GetTransform().EulerAngles({90, 0, 0});  // looking straight down
    ExpectNear(CameraExtensions::GetDirectionFarPlane(camera, {100, 50, 0}), Vec3::Down());
    // Off centre it follows the ray through the point: one unit down, two to the right at the near plane.
    const engine::Ray corner = CameraExtensions::GetScreenToWorldRay(camera, {200, 50, 0});
    ExpectNear(corner.direction, Vec3(2, -1, 0).Normalized());
    ExpectNear(CameraExtensions::GetDirectionFarPlane(camera, {200, 50, 0}), corner.direction);
}

}  // namespace
