/*
 * Checks the camera's three promises to its callers: screen and world points convert both ways,
 * the view version tells whether a cached screen position is still good, and Camera::Main names
 * the camera in charge. The view depends on the camera's transform and its parents, the lens
 * settings and the pixel size, which comes from Screen unless it is overridden. The version and
 * main camera tests are sequences, in which each step starts from the state the step before it
 * left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    Scene scene;
    auto& obj = scene.CreateObject("camera");
    auto& cam = obj.AddComponent<Camera>();
    // Fixes the picture size so that the expected numbers do not depend on Screen: the centre is
    // (270, 480) and the aspect 540 / 960 = 0.5625.
    cam.OverridePixelSize(540, 960);
    obj.GetTransform().Position({0, 10, -5});
    // From (0, 10, -5) the direction (0, -10, 5) runs through the origin. The test point (1, 0, 0)
    // lies beside that axis, so a wrong sideways scale would show in the round trip.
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

// The view version follows everything a screen point depends on, ignores a placement written
// again unchanged, and never hands out a number twice.
TEST(Camera, ViewVersionChangesWithTheViewOnly) {
    Scene scene;
    auto& rig = scene.CreateObject("rig");
    auto& lens = scene.CreateObject("lens", &rig);
    auto& cam = lens.AddComponent<Camera>();
    cam.OverridePixelSize(540, 960);
    // The order of the cases matters. Setting the rig where it stands repeats the position of the
    // case before it, and lifting the override counts as a change because the size goes from 960
    // by 540 to the 100 by 100 given to Screen just earlier.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool changes;
    } cases[] = {
        {"nothing", [] {}, false},
        {"the rig moves",
         [&] {
             rig.GetTransform().Position({0, 10, -5});
         },
         true},
        {"the rig is set where it stands",
         [&] {
             rig.GetTransform().Position({0, 10, -5});
         },
         false},
        {"the lens turns",
         [&] {
             lens.GetTransform().LocalRotation(Quat::Euler({40, 0, 0}));
         },
         true},
        {"the field of view widens", [&] { cam.FieldOfView = 70; }, true},
        {"the near plane moves", [&] { cam.NearClipPlane = 1; }, true},
        {"the pixel size changes", [&] { cam.OverridePixelSize(960, 540); }, true},
        {"the screen changes under an overridden size", [] { Screen::Size(100, 100); }, false},
        {"the override is lifted", [&] { cam.OverridePixelSize(0, 0); }, true},
        {"the screen changes", [] { Screen::Size(540, 960); }, true},
        {"the rig moves back",
         [&] {
             rig.GetTransform().Position({0, 0, 0});
         },
         true},
        {"a child of the lens moves",
         [&] {
             // The new object hangs below the lens, and the view depends only on what is above it.
             scene.CreateObject("shake", &lens).GetTransform().LocalPosition({1, 0, 0});
         },
         false},
    };
    // Holds each number met so far, the starting one included. A version that came back to an old
    // value would pass the before and after comparison, but insert would then report false.
    std::set<std::uint64_t> seen{cam.ViewVersion()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const std::uint64_t before = cam.ViewVersion();
        c.apply();
        const std::uint64_t after = cam.ViewVersion();
        EXPECT_EQ(after != before, c.changes);
        if (c.changes) {
            EXPECT_TRUE(seen.insert(after).second);
        }
    }
    // A camera made afresh starts on a number of its own.
    auto& other = scene.CreateObject("other").AddComponent<Camera>();
    EXPECT_TRUE(seen.insert(other.ViewVersion()).second);
}

// The main camera is the first enabled one; it passes on as cameras are disabled, put away or
// destroyed, and a camera enabled again joins behind the others.
TEST(Camera, MainIsTheFirstEnabledCamera) {
    Scene scene;
    auto& first = scene.CreateObject("first").AddComponent<Camera>();
    auto& second = scene.CreateObject("second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    first.Enabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Being enabled again does not give back the old place: the order is now second, first, so
    // second stays the main camera.
    first.Enabled(true);
    EXPECT_EQ(Camera::Main(), &second);
    second.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    scene.Destroy(first.Object());
    // Carries out the destruction asked for above. With first gone and second's object inactive,
    // no camera is left and Main is null.
    scene.EndOfFrame();
    EXPECT_EQ(Camera::Main(), nullptr);
    second.Object().SetActive(true);
    EXPECT_EQ(Camera::Main(), &second);
}

}  // namespace
