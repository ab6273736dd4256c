#include "content/looks/Poses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Recipes.h"
#include "content/looks/Looks.h"
#include "engine/animation/Animator.h"
#include "tests/content/MainSceneGame.h"

using namespace Hatchvale;
using engine::Vec3;

namespace {

using PosesOfTheShippedGame = Testing::MainSceneGame;

engine::LookLibrary Looks() {
    engine::LookLibrary library;
    Content::MakeLooks(library);
    return library;
}

engine::Mat4 PoseAt(const engine::LookLibrary& looks, const std::string& clip, float t) {
    return looks.Evaluate(clip, t, 1.0f).Matrix();
}

float Difference(const engine::Mat4& a, const engine::Mat4& b) {
    float d = 0;
    for (int i = 0; i < 16; ++i) d = std::fmax(d, std::fabs(a.m[i] - b.m[i]));
    return d;
}

// Every clip the character's graph plays and every dragon clip has a pose that is finite, moves
// without jumps within a pass and joins up where one loop ends and the next begins.
TEST_F(PosesOfTheShippedGame, AreFiniteAndContinuousAcrossLoops) {
    const engine::LookLibrary looks = Looks();
    const auto* animator = content.Template(Content::PLAYER).Prototype().GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->Controller());
    std::vector<std::string> clips;
    for (const engine::AnimatorState& state : animator->Controller()->states) clips.push_back(state.clip);
    for (const char* clip :
         {Content::DRAGON_IDLE_CLIP, Content::DRAGON_WALK_CLIP, Content::DRAGON_RUN_CLIP, Content::DRAGON_FLY_CLIP,
          Content::DRAGON_ROAR_CLIP, Content::DRAGON_JUMP_CLIP, Content::DRAGON_REST_CLIP})
        clips.emplace_back(clip);
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        ASSERT_TRUE(looks.poses.Has(clip));
        float moved = 0;
        engine::Mat4 previous = PoseAt(looks, clip, 0);
        for (int i = 1; i <= 3000; ++i) {
            const engine::Mat4 now = PoseAt(looks, clip, static_cast<float>(i) * 0.001f);
            for (float v : now.m) ASSERT_TRUE(std::isfinite(v)) << "at " << static_cast<float>(i) * 0.001f;
            const float step = Difference(previous, now);
            ASSERT_LT(step, 0.01f) << "a jump at " << static_cast<float>(i) * 0.001f;
            moved = std::fmax(moved, Difference(PoseAt(looks, clip, 0), now));
            previous = now;
        }
        EXPECT_GT(moved, 0.01f);  // it does move
        for (float loop : {1.0f, 2.0f})
            EXPECT_LT(Difference(PoseAt(looks, clip, loop - 1e-4f), PoseAt(looks, clip, loop + 1e-4f)), 1e-3f);
    }
}

TEST(Poses, MoveTheWayTheirClipsSay) {
    const engine::LookLibrary looks = Looks();
    // The swing bends the character forward (+Z) over its tool, most at mid-pass.
    const engine::Pose mid = looks.Evaluate("swing", 0.5f, 0.5f);
    const engine::Pose early = looks.Evaluate("swing", 0.15f, 0.5f);
    EXPECT_GT((mid.rotation * Vec3::Up()).z, (early.rotation * Vec3::Up()).z);
    EXPECT_GT((mid.rotation * Vec3::Up()).z, 0.2f);
    // The walk bobs twice a pass: up at each quarter, down at the half.
    const float quarter = looks.Evaluate("walk", 0.25f, 0.45f).offset.y,
                half = looks.Evaluate("walk", 0.5f, 0.45f).offset.y;
    EXPECT_GT(quarter, 0.02f);
    EXPECT_NEAR(looks.Evaluate("walk", 0.75f, 0.45f).offset.y, quarter, 1e-4f);
    EXPECT_NEAR(half, 0.0f, 1e-4f);
}

}  // namespace
