/*
 * Builds frames from small scenes and checks the lists the batcher hands to the back end: mesh
 * draws, translucent draws, shadows, interface quads and particles. Mesh draws are expanded into
 * placed vertices before they are counted, three for each triangle mesh and six for each quad. A
 * renderer that stays still is a draw of its own at first and moves into a static batch after
 * enough builds. Tests that build once or twice therefore find it among the meshes, while the last
 * one builds until it has settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/gl/BatcherScene.h"

using namespace engine;
using namespace batcher_test;

namespace {

// The camera stands at z = -6 and looks towards the origin, so a larger z is farther away.
TEST_F(BatcherScene, MovingRenderersAreMeshDrawsAndTranslucentOnesAreSortedFarToNear) {
    Renderer& themed = Add("Solid", {0, 0, 0});
    MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", "meadow");
    themed.SetPropertyBlock(block);
    Add("Solid", {3, 0, 0});
    Add("Glass", {0, 0, 1});  // nearer the camera
    Add("Glass", {0, 0, 8});  // farther
    Add("Creature", {2, 0, 2});

    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    ASSERT_TRUE(batcher.HasCamera());
    // Three opaque triangles of three vertices each: the themed one, the plain one and the
    // creature. The two glass ones are listed apart.
    EXPECT_EQ(Moving(batcher).size(), 9u);
    const std::vector<DrawVertex> translucent = Expanded(batcher, batcher.Translucent());
    ASSERT_EQ(translucent.size(), 6u);
    // Vertices 0 to 2 belong to the first triangle drawn and 3 to 5 to the second, so this
    // compares the glass at z = 8 with the one at z = 1.
    EXPECT_GT(translucent[0].z, translucent[3].z) << "the far one is drawn first";
    EXPECT_EQ(batcher.Shadows().size(), 6u) << "one blob quad under the creature";
    // The themed renderer reads its texture's region of the atlas; the others read white.
    const AtlasRegion* meadow = atlas.Find("meadow");
    int themedVertices = 0;
    // The bounds are inclusive because the triangle's texture coordinates are 0 and 1, which land
    // exactly on the region's edges.
    for (const DrawVertex& v : Moving(batcher))
        themedVertices += v.u >= meadow->u0 && v.u <= meadow->u1 && v.v >= meadow->v0 && v.v <= meadow->v1;
    EXPECT_EQ(themedVertices, 3);
    EXPECT_EQ(batcher.Meshes().size(), 3u);
    // Three opaque meshes, two translucent ones and one draw for the shadows make 6.
    EXPECT_EQ(batcher.DrawCalls(), 6) << "a draw for each mesh, one for the shadows";
}

TEST_F(BatcherScene, WhatTheCameraCannotSeeIsLeftOut) {
    Add("Solid", {0, 0, 0});
    Add("Solid", {500, 0, 0});    // far to the side
    Add("Solid", {0, 0, -40});    // behind the camera
    Add("Creature", {0, 0, 14});  // just past the top edge of the view, blob shadow and all
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    // Only the triangle at the origin is left; the other three renderers must appear in the culled
    // count instead.
    EXPECT_EQ(Moving(batcher).size(), 3u);
    EXPECT_EQ(batcher.Culled(), 3u);
}

TEST_F(BatcherScene, AnUnknownMeshDrawsABoxAndIsNamedOnce) {
    Add("Nothing", {0, 0, 0});
    Add("Nothing", {1, 0, 0});
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    // The second build meets the same unknown name again, so with two renderers it has come up
    // four times and must still be listed once.
    batcher.Build(540, 960);
    EXPECT_EQ(batcher.MissingMeshes(), std::vector<std::string>{"Nothing"});
    // A box is 6 faces of 2 triangles, so 36 vertices for each of the two renderers.
    EXPECT_EQ(Moving(batcher).size(), 2u * 36u);
}

// Covers both ways of switching off, the component alone and the whole object, for which the
// interface image stands in as well.
TEST_F(BatcherScene, HiddenAndDisabledThingsAreNotDrawn) {
    Renderer& off = Add("Solid", {0, 0, 0});
    off.Enabled(false);
    Add("Solid", {1, 0, 0}).Object().SetActive(false);
    RectTransform& hidden = Ui("Hidden", {0, 0}, {10, 10});
    hidden.Object().AddComponent<Image>();
    hidden.Object().SetActive(false);
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    EXPECT_TRUE(batcher.Meshes().empty());
    EXPECT_TRUE(batcher.Interface().empty());
    EXPECT_EQ(batcher.DrawCalls(), 0);
}

// An image is a quad over its rectangle, cut from the right by its fill; one that keeps its
// sprite's shape (the square "Icon") is as large as fits, centred.
TEST_F(BatcherScene, ImagesAreQuadsAtTheirScreenRectangleCutByTheirFillOrKeepingTheirShape) {
    struct Case {
        Vec2 size;
        float fill;
        bool keepShape;
        // The expected quad as x, y, width and height in screen units.
        Rect drawn;
    };
    // A quarter of 100 leaves a width of 25 with the left edge still at 10. When the square shape
    // is kept, the side is the smaller of the two sizes, 30, and the spare 70 is split evenly: x =
    // 10 + 35 = 45 in the wide box, y = 20 + 35 = 55 in the tall one.
    for (const Case& c : {Case{{100, 30}, 0.25f, false, {10, 20, 25, 30}}, Case{{100, 30}, 1, true, {45, 20, 30, 30}},
                          Case{{30, 100}, 1, true, {10, 55, 30, 30}}}) {
        RectTransform& rect = Ui("Bar", {10, 20}, c.size);
        Image& bar = rect.Object().AddComponent<Image>();
        bar.Sprite("Icon");
        bar.FillAmount(c.fill);
        bar.PreserveAspect(c.keepShape);
        FrameBatcher batcher(looks, atlas, font);
        batcher.Build(540, 960);
        // Exactly one quad is expected in every round, so the image of the round before must be
        // gone from the frame.
        ASSERT_EQ(batcher.Interface().size(), 6u);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const DrawVertex& v : batcher.Interface()) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        EXPECT_FLOAT_EQ(minX, c.drawn.x) << c.keepShape;
        EXPECT_FLOAT_EQ(maxX, c.drawn.x + c.drawn.width) << c.keepShape;
        EXPECT_FLOAT_EQ(minY, c.drawn.y) << c.keepShape;
        EXPECT_FLOAT_EQ(maxY, c.drawn.y + c.drawn.height) << c.keepShape;
        // There is no EndOfFrame here, so the next round relies on a destroyed image no longer
        // being drawn even before it is freed.
        scene.Destroy(rect.Object());
    }
}

TEST_F(BatcherScene, TextIsLaidOutInsideItsBoxByAlignment) {
    struct Case {
        TextAlignment alignment;
        bool right;  // whether the glyphs hug the right edge
    };
    for (const Case& c : {Case{TextAlignment::UpperLeft, false}, Case{TextAlignment::MiddleRight, true}}) {
        // Each round has a scene of its own, which takes its label along when it goes, so the next
        // glyph count starts from nothing.
        Scene local;
        SceneObject& root = local.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        SceneObject& label = local.CreateObject("Label", &root);
        auto& rect = label.AddComponent<RectTransform>();
        rect.Anchors({0, 0}, {0, 0});
        rect.Pivot({0, 0});
        rect.SizeDelta({300, 60});
        rect.AnchoredPosition({100, 100});
        auto& text = label.AddComponent<Text>();
        text.Value("Wood 25");
        text.FontSize(20);
        text.Alignment(c.alignment);
        FrameBatcher batcher(looks, atlas, font);
        batcher.Build(540, 960);
        // "Wood 25" has seven characters, six of them visible, with six vertices each.
        ASSERT_EQ(batcher.Interface().size(), 6u * 6u) << "one quad per visible glyph, none for the space";
        float minX = 1e9f, maxX = -1e9f;
        for (const DrawVertex& v : batcher.Interface()) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        // The box runs from x = 100 to 400; the small tolerance allows for float rounding at the
        // edges.
        EXPECT_GE(minX, 100 - 1e-3f);
        EXPECT_LE(maxX, 400 + 1e-3f);
        // 250 is the middle of the box, and the text is short enough to fit in one half, so all
        // its glyphs must lie on the side it is aligned to.
        if (c.right)
            EXPECT_GT(minX, 250);
        else
            EXPECT_LT(maxX, 250);
    }
}

TEST_F(BatcherScene, ParticlesAreCameraFacingQuadsFadingAtTheEndOfTheirLife) {
    SceneObject& o = scene.CreateObject("Sparks");
    auto& emitter = o.AddComponent<ParticleEmitter>();
    Particle young, old;
    young.position = {0, 1, 0};
    young.remainingLifetime = young.startLifetime = 1;
    young.size = 0.5f;
    old = young;
    // A twentieth of its life is left, against the whole of it for the young one.
    old.remainingLifetime = 0.05f;
    emitter.SetParticles(std::vector<Particle>{young, old});
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    ASSERT_EQ(batcher.Particles().size(), 12u);
    // Quads follow the order of the particles, six vertices each, so index 0 is the young one and
    // index 6 the old one.
    EXPECT_EQ(batcher.Particles()[0].a, 255);
    EXPECT_LT(batcher.Particles()[6].a, 60);
}

// A part of an animated object takes the clip's own pose for it (clip/part) about its pivot, on
// top of the whole's; a part the clip does not name follows the whole alone.
TEST_F(BatcherScene, ALimbTakesItsOwnPoseWithinTheClip) {
    AnimatorController graph;
    graph.states = {{"walk", "walk", 1.0f, true, {}}};
    // The key joins the clip and the part's name. Nothing is added for "walk/Arm" or for "walk"
    // itself, so the arm has no pose to take.
    looks.poses.Add("walk/Leg", [](float, float) {
        Pose pose;
        pose.rotation = Quat::AngleAxis(180, Vec3::Up());
        return pose;
    });
    SceneObject& rig = scene.CreateObject("Rig");
    auto& animator = rig.AddComponent<Animator>();
    animator.Controller(&graph);
    animator.Play("walk");
    // The limbs have no animator of their own; they are posed through the one on their parent.
    for (const char* part : {"Leg", "Arm"}) {
        SceneObject& limb = scene.CreateObject(part, &rig);
        limb.GetTransform().LocalPosition({0, 1, 0});
        limb.AddComponent<Renderer>().Mesh("Solid");
    }
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    ASSERT_EQ(batcher.Meshes().size(), 2u);
    // Sorted by value, so the check does not depend on which limb is drawn first.
    std::multiset<float> tips;  // where the triangle's corner at x = 1 went
    for (const MeshDraw& draw : batcher.Meshes()) {
        std::vector<DrawVertex> placed;
        batcher.AppendDrawn(draw, placed);
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_FLOAT_EQ(placed[2].y, 1) << "about the part's own pivot";
        // Half a turn about the up axis takes x = 1 to -1, give or take float error, which the
        // rounding removes.
        tips.insert(std::round(placed[2].x));
    }
    EXPECT_EQ(tips, (std::multiset<float>{-1, 1})) << "the leg turned round, the arm as the whole";
}

// A renderer that shows through what hides it (the player) is handed over on its own, still or
// not, so the back end can draw its silhouette; the rest settles as before.
TEST_F(BatcherScene, WhatShowsThroughIsNeverBatchedAndIsDrawnApart) {
    Renderer& player = Add("Solid", {0, 0, 0});
    player.ShowsThrough(true);
    Add("Solid", {1, 0, 0});
    FrameBatcher batcher(looks, atlas, font);
    // Neither renderer moves during these builds, so both have had time to settle; only the flag
    // keeps the player out of a batch.
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
    ASSERT_EQ(batcher.ShownThrough().size(), 1u);
    EXPECT_TRUE(batcher.Meshes().empty()) << "the other one settled into its batch";
    EXPECT_EQ(Expanded(batcher, batcher.ShownThrough()).size(), 3u) << "its one triangle, where it stands";
    player.ShowsThrough(false);
    // The same batcher carries on with what it remembers, so the player gets the full number of
    // builds again to settle after the change.
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
    EXPECT_TRUE(batcher.ShownThrough().empty());
    EXPECT_TRUE(batcher.Meshes().empty()) << "an ordinary renderer again, it settles too";
}

}  // namespace
