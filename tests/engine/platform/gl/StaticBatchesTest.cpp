/*
 * Drives a FrameBatcher through repeated Build calls and checks when renderers pass between the
 * frame's own stream and the static batches. A renderer left alone for SETTLE_FRAMES builds ends
 * up in a batch; a move, a new colour, hiding or an added Animator takes it out again. Comparing
 * batch versions between builds shows which batches were remade. A scene change shows in the
 * batcher after the next Build, so the tests call Build between changing something and checking
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "tests/engine/platform/gl/BatcherScene.h"

using namespace engine;
using namespace batcher_test;

namespace {

// Every world vertex drawn this frame, from the frame's own stream and the visible static
// batches, as position and colour, sorted so that two frames compare whatever batch holds what.
using Drawn = std::vector<std::tuple<float, float, float, int, int, int, int>>;
// Adding up both places a vertex can come from makes the list the same before and after a renderer
// settles. A vertex drawn from both places would appear twice and one drawn from neither would be
// lacking, so comparing two lists catches either mistake.
Drawn DrawnWorld(FrameBatcher& batcher) {
    Drawn out;
    auto add = [&](const std::vector<DrawVertex>& vertices) {
        for (const DrawVertex& v : vertices) out.emplace_back(v.x, v.y, v.z, v.r, v.g, v.b, v.a);
    };
    add(Moving(batcher));
    for (const StaticBatch& batch : batcher.StaticBatches())
        if (batch.visible) add(batch.world);
    std::sort(out.begin(), out.end());
    return out;
}

// Index i here is StaticBatches()[i], so comparing two results by index relies on the batches
// keeping their order between builds.
std::vector<std::uint32_t> Versions(const FrameBatcher& batcher) {
    std::vector<std::uint32_t> versions;
    for (const StaticBatch& batch : batcher.StaticBatches()) versions.push_back(batch.version);
    return versions;
}

TEST_F(BatcherScene, StillRenderersAreKeptInStaticBatchesThatChangeOnlyWithTheirContents) {
    Renderer& moving = Add("Solid", {0, 0, 0});
    Add("Solid", {1, 0, 0});
    Renderer& hiding = Add("Creature", {-1.5f, 0, 1});  // in the square west of the others
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    const Drawn fresh = DrawnWorld(batcher);
    // Three renderers of three vertices each: 3 x 3 = 9.
    ASSERT_EQ(fresh.size(), 9u);
    // The Build above has already seen the renderers once, so SETTLE_FRAMES more are enough to
    // settle them.
    for (int i = 0; i < FrameBatcher::SETTLE_FRAMES; ++i) batcher.Build(540, 960);
    EXPECT_TRUE(batcher.Meshes().empty()) << "everything settled into a batch";
    EXPECT_TRUE(batcher.Shadows().empty());
    ASSERT_EQ(batcher.StaticBatches().size(), 2u);
    EXPECT_EQ(DrawnWorld(batcher), fresh) << "a batch draws what the frame would have";
    const std::vector<std::uint32_t> settled = Versions(batcher);
    batcher.Build(540, 960);
    EXPECT_EQ(Versions(batcher), settled) << "nothing changed, nothing is remade";

    // A move takes the renderer out of its batch and into the frame's own stream, where it is.
    moving.GetTransform().Position({0, 0, 2});
    batcher.Build(540, 960);
    ASSERT_EQ(Moving(batcher).size(), 3u);
    EXPECT_FLOAT_EQ(Moving(batcher)[0].z, 2);
    std::vector<std::uint32_t> now = Versions(batcher);
    EXPECT_GT(now[0], settled[0]);
    EXPECT_EQ(now[1], settled[1]) << "the other square's batch is left alone";

    // Hiding empties the other batch; a new colour shows at once and is kept once it settles.
    hiding.Enabled(false);
    MaterialPropertyBlock red;
    red.SetColor("_BaseColor", Rgba{1, 0, 0, 1});
    moving.SetPropertyBlock(red);
    batcher.Build(540, 960);
    // The recoloured renderer gives 3 vertices and the untouched one 3 more; the hidden one gives
    // none, so 9 becomes 6.
    EXPECT_EQ(DrawnWorld(batcher).size(), 6u);
    EXPECT_EQ(Moving(batcher)[0].g, 0);
    const Drawn recoloured = DrawnWorld(batcher);
    for (int i = 0; i < FrameBatcher::SETTLE_FRAMES; ++i) batcher.Build(540, 960);
    EXPECT_TRUE(batcher.Meshes().empty());
    EXPECT_EQ(DrawnWorld(batcher), recoloured);
    // An emptied batch keeps its place in the list, so index 1 still names the same one.
    EXPECT_TRUE(batcher.StaticBatches()[1].world.empty());
    EXPECT_TRUE(batcher.StaticBatches()[1].shadows.empty());
    hiding.Enabled(true);
    batcher.Build(540, 960);
    // The other two are still settled, so the stream holds just the 3 vertices of the renderer
    // that came back and has to settle anew.
    EXPECT_EQ(Moving(batcher).size(), 3u) << "shown again, drawn again";
}

TEST_F(BatcherScene, AnimatedTranslucentAndFarThingsStayOutOfVisibleBatches) {
    Add("Solid", {0, 0, 0}).Object().AddComponent<Animator>();
    SceneObject& rig = scene.CreateObject("Rig");
    rig.AddComponent<Animator>();
    SceneObject& limb = scene.CreateObject("Limb", &rig);
    limb.AddComponent<Renderer>().Mesh("Solid");
    Add("Glass", {0, 0, 1});
    Add("Solid", {500, 0, 0});
    FrameBatcher batcher(looks, atlas, font);
    // Twice the settling time and one build more, so staying out of a batch is not a matter of too
    // few frames.
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
    // Two animated renderers of 3 vertices each make 6; the glass is counted apart, below.
    EXPECT_EQ(Moving(batcher).size(), 6u) << "posed by an animator, on it or its parent";
    EXPECT_EQ(batcher.Translucent().size(), 1u) << "still sorted every frame";
    ASSERT_EQ(batcher.StaticBatches().size(), 1u);
    EXPECT_FALSE(batcher.StaticBatches()[0].visible) << "the far square is culled as a whole";
    EXPECT_EQ(batcher.Culled(), 1u);
}

TEST_F(BatcherScene, AnAnimatorAddedLaterTakesItsRenderersOutOfTheirBatch) {
    Renderer& still = Add("Solid", {0, 0, 0});
    SceneObject& rig = scene.CreateObject("Rig");
    scene.CreateObject("Limb", &rig).AddComponent<Renderer>().Mesh("Solid");
    FrameBatcher batcher(looks, atlas, font);
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES; ++i) batcher.Build(540, 960);
    ASSERT_TRUE(batcher.Meshes().empty()) << "both settled";
    still.Object().AddComponent<Animator>();
    rig.AddComponent<Animator>();
    // Neither renderer moves here, so the Animator alone has to take them out, and the long run
    // shows that they do not settle back.
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
    EXPECT_EQ(batcher.Meshes().size(), 2u) << "posed from now on, so drawn frame by frame";
    EXPECT_TRUE(batcher.StaticBatches()[0].world.empty());
}

}  // namespace
