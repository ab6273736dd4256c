/*
 * Shakes a camera object under an offset parent and records its local offset from rest frame by
 * frame. The tests check that the offsets stay within an amplitude that fades to nothing, end
 * exactly at rest, and repeat for the same seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/player/CameraShaker.h"
#include "game/player/IShaker.h"
#include "game/player/ShakePreset.h"

namespace {

using namespace Hatchvale;
using engine::Vec3;

constexpr float FRAME = 0.02f;
constexpr Vec3 REST{0, 1, -2};

struct CameraShakerTest : ::testing::Test {
    CameraShakerTest() {
        // The parent stands away from the origin, so a shake that confused local and world
        // positions would show.
        engine::SceneObject& rig = scene.CreateObject("Rig");
        rig.GetTransform().Position({5, 10, 5});
        engine::SceneObject& eye = scene.CreateObject("Eye", &rig);
        eye.GetTransform().LocalPosition(REST);
        shaker = &eye.AddComponent<CameraShaker>();
        preset.Amplitude = 0.5f;
        preset.Frequency = 15;
        preset.Duration = 0.4f;
    }
    // The local offsets from rest over the whole shake and one frame more.
    std::vector<Vec3> Run() {
        std::vector<Vec3> offsets;
        // 0.4 s at 0.02 s a frame is 20 frames; the <= adds the one after the end.
        for (int i = 0; i <= 20; ++i) {
            engine.Frame(FRAME);
            offsets.push_back(shaker->GetTransform().LocalPosition() - REST);
        }
        return offsets;
    }

    engine::Engine engine;
    // Bound to the engine declared above it, so the order of these two members matters.
    engine::Scene& scene = engine.GetScene();
    CameraShaker* shaker = nullptr;
    ShakePreset preset;
};

TEST_F(CameraShakerTest, ShakesWithinTheFadingAmplitudeAndComesBackToRest) {
    DefaultShaker(shaker).Shake(preset);
    const std::vector<Vec3> offsets = Run();
    float largest = 0;
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        // The limit falls in a straight line with elapsed time: 0.475 after the first frame, 0.25
        // after the tenth and 0 after the twentieth. It holds for each axis, not for the length of
        // the offset.
        const float allowed = preset.Amplitude * (1 - static_cast<float>(i + 1) * FRAME / preset.Duration);
        for (float axis : {offsets[i].x, offsets[i].y, offsets[i].z}) {
            EXPECT_LE(std::abs(axis), allowed + 1e-5f) << "frame " << i;
            largest = std::max(largest, std::abs(axis));
        }
    }
    // An eye that never moved would pass the limits above, so some real movement is required.
    EXPECT_GT(largest, 0.1f);
    EXPECT_EQ(offsets.back(), Vec3::Zero());
    EXPECT_FALSE(shaker->Shaking());
}

TEST_F(CameraShakerTest, TheSameSeedShakesTheSameWayAndTheNullShakerNotAtAll) {
    shaker->Shake(preset, 42);
    const std::vector<Vec3> first = Run();
    // Run goes on past the end of the first shake, so the second one also starts from rest.
    shaker->Shake(preset, 42);
    EXPECT_EQ(Run(), first);

    NullShaker().Shake(preset);
    for (const Vec3& offset : Run()) EXPECT_EQ(offset, Vec3::Zero());
}

}  // namespace
