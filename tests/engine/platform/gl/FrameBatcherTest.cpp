#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/gl/Font.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

MeshData Triangle(float alpha) {
    MeshData mesh;
    const Rgba c{1, 1, 1, alpha};
    mesh.vertices = {
        {{0, 0, 0}, {0, 1, 0}, c, {0, 0}}, {{0, 0, 1}, {0, 1, 0}, c, {0, 1}}, {{1, 0, 0}, {0, 1, 0}, c, {1, 0}}};
    return mesh;
}

TextureData Solid(int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TextureData t{side, side, {}};
    for (int i = 0; i < side * side; ++i) t.rgba.insert(t.rgba.end(), {r, g, b, 255});
    return t;
}

// The opaque world vertices of the frame's mesh draws, as the back end would place them.
std::vector<DrawVertex> Expanded(FrameBatcher& batcher, const std::vector<MeshDraw>& draws) {
    std::vector<DrawVertex> out;
    for (const MeshDraw& draw : draws) batcher.AppendDrawn(draw, out);
    return out;
}
std::vector<DrawVertex> Moving(FrameBatcher& batcher) { return Expanded(batcher, batcher.Meshes()); }

// A scene with a camera looking down at the origin, looks for its meshes and a screen canvas.
struct BatcherScene : ::testing::Test {
    Scene scene;
    LookLibrary looks;
    TextureAtlas atlas{512};
    Font font;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        Screen::Size(540, 960);
        looks.meshes.Add("Solid", Triangle(1));
        looks.meshes.Add("Glass", Triangle(0.5f));
        MeshData shadowed = Triangle(1);
        shadowed.blobShadowRadius = 0.5f;
        looks.meshes.Add("Creature", shadowed);
        atlas.Add("meadow", Solid(8, 0, 200, 0));
        atlas.Add("Icon", Solid(8, 200, 0, 0));
        AddBuiltInTextures(atlas);
        std::string notice;
        font.Load(atlas, {}, notice);  // the built-in font: no font file is needed for tests

        SceneObject& eye = scene.CreateObject("Camera");
        eye.GetTransform().Position({0, 10, -6});
        eye.GetTransform().Rotation(Quat::LookRotation({0, -10, 6}, Vec3::Up()));
        eye.AddComponent<Camera>();

        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }

    Renderer& Add(const char* mesh, Vec3 at) {
        SceneObject& o = scene.CreateObject(mesh);
        o.GetTransform().Position(at);
        auto& r = o.AddComponent<Renderer>();
        r.Mesh(mesh);
        return r;
    }
    RectTransform& Ui(const char* name, Vec2 position, Vec2 size) {
        SceneObject& o = scene.CreateObject(name, canvas);
        auto& rect = o.AddComponent<RectTransform>();
        rect.Anchors({0, 0}, {0, 0});
        rect.Pivot({0, 0});
        rect.SizeDelta(size);
        rect.AnchoredPosition(position);
        return rect;
    }
};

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
    EXPECT_EQ(Moving(batcher).size(), 9u);
    const std::vector<DrawVertex> translucent = Expanded(batcher, batcher.Translucent());
    ASSERT_EQ(translucent.size(), 6u);
    EXPECT_GT(translucent[0].z, translucent[3].z) << "the far one is drawn first";
    EXPECT_EQ(batcher.Shadows().size(), 6u) << "one blob quad under the creature";
    // The themed renderer reads its texture's region of the atlas; the others read white.
    const AtlasRegion* meadow = atlas.Find("meadow");
    int themedVertices = 0;
    for (const DrawVertex& v : Moving(batcher))
        themedVertices += v.u >= meadow->u0 && v.u <= meadow->u1 && v.v >= meadow->v0 && v.v <= meadow->v1;
    EXPECT_EQ(themedVertices, 3);
    EXPECT_EQ(batcher.Meshes().size(), 3u);
    EXPECT_EQ(batcher.DrawCalls(), 6) << "a draw for each mesh, one for the shadows";
}

TEST_F(BatcherScene, WhatTheCameraCannotSeeIsLeftOut) {
    Add("Solid", {0, 0, 0});
    Add("Solid", {500, 0, 0});    // far to the side
    Add("Solid", {0, 0, -40});    // behind the camera
    Add("Creature", {0, 0, 14});  // just past the top edge of the view, blob shadow and all
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    EXPECT_EQ(Moving(batcher).size(), 3u);
    EXPECT_EQ(batcher.Culled(), 3u);
}

TEST_F(BatcherScene, AnUnknownMeshDrawsABoxAndIsNamedOnce) {
    Add("Nothing", {0, 0, 0});
    Add("Nothing", {1, 0, 0});
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    batcher.Build(540, 960);
    EXPECT_EQ(batcher.MissingMeshes(), std::vector<std::string>{"Nothing"});
    EXPECT_EQ(Moving(batcher).size(), 2u * 36u);
}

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
        Rect drawn;
    };
    for (const Case& c : {Case{{100, 30}, 0.25f, false, {10, 20, 25, 30}}, Case{{100, 30}, 1, true, {45, 20, 30, 30}},
                          Case{{30, 100}, 1, true, {10, 55, 30, 30}}}) {
        RectTransform& rect = Ui("Bar", {10, 20}, c.size);
        Image& bar = rect.Object().AddComponent<Image>();
        bar.Sprite("Icon");
        bar.FillAmount(c.fill);
        bar.PreserveAspect(c.keepShape);
        FrameBatcher batcher(looks, atlas, font);
        batcher.Build(540, 960);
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
        scene.Destroy(rect.Object());
    }
}

TEST_F(BatcherScene, TextIsLaidOutInsideItsBoxByAlignment) {
    struct Case {
        TextAlignment alignment;
        bool right;  // whether the glyphs hug the right edge
    };
    for (const Case& c : {Case{TextAlignment::UpperLeft, false}, Case{TextAlignment::MiddleRight, true}}) {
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
        ASSERT_EQ(batcher.Interface().size(), 6u * 6u) << "one quad per visible glyph, none for the space";
        float minX = 1e9f, maxX = -1e9f;
        for (const DrawVertex& v : batcher.Interface()) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        EXPECT_GE(minX, 100 - 1e-3f);
        EXPECT_LE(maxX, 400 + 1e-3f);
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
    old.remainingLifetime = 0.05f;
    emitter.SetParticles(std::vector<Particle>{young, old});
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    ASSERT_EQ(batcher.Particles().size(), 12u);
    EXPECT_EQ(batcher.Particles()[0].a, 255);
    EXPECT_LT(batcher.Particles()[6].a, 60);
}

// Every world vertex drawn this frame, from the frame's own stream and the visible static
// batches, as position and colour, sorted so that two frames compare whatever batch holds what.
using Drawn = std::vector<std::tuple<float, float, float, int, int, int, int>>;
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
    ASSERT_EQ(fresh.size(), 9u);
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
    EXPECT_EQ(DrawnWorld(batcher).size(), 6u);
    EXPECT_EQ(Moving(batcher)[0].g, 0);
    const Drawn recoloured = DrawnWorld(batcher);
    for (int i = 0; i < FrameBatcher::SETTLE_FRAMES; ++i) batcher.Build(540, 960);
    EXPECT_TRUE(batcher.Meshes().empty());
    EXPECT_EQ(DrawnWorld(batcher), recoloured);
    EXPECT_TRUE(batcher.StaticBatches()[1].world.empty());
    EXPECT_TRUE(batcher.StaticBatches()[1].shadows.empty());
    hiding.Enabled(true);
    batcher.Build(540, 960);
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
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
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
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
    EXPECT_EQ(batcher.Meshes().size(), 2u) << "posed from now on, so drawn frame by frame";
    EXPECT_TRUE(batcher.StaticBatches()[0].world.empty());
}

// A part of an animated object takes the clip's own pose for it (clip/part) about its pivot, on
// top of the whole's; a part the clip does not name follows the whole alone.
TEST_F(BatcherScene, ALimbTakesItsOwnPoseWithinTheClip) {
    AnimatorController graph;
    graph.states = {{"walk", "walk", 1.0f, true, {}}};
    looks.poses.Add("walk/Leg", [](float, float) {
        Pose pose;
        pose.rotation = Quat::AngleAxis(180, Vec3::Up());
        return pose;
    });
    SceneObject& rig = scene.CreateObject("Rig");
    auto& animator = rig.AddComponent<Animator>();
    animator.Controller(&graph);
    animator.Play("walk");
    for (const char* part : {"Leg", "Arm"}) {
        SceneObject& limb = scene.CreateObject(part, &rig);
        limb.GetTransform().LocalPosition({0, 1, 0});
        limb.AddComponent<Renderer>().Mesh("Solid");
    }
    FrameBatcher batcher(looks, atlas, font);
    batcher.Build(540, 960);
    ASSERT_EQ(batcher.Meshes().size(), 2u);
    std::multiset<float> tips;  // where the triangle's corner at x = 1 went
    for (const MeshDraw& draw : batcher.Meshes()) {
        std::vector<DrawVertex> placed;
        batcher.AppendDrawn(draw, placed);
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_FLOAT_EQ(placed[2].y, 1) << "about the part's own pivot";
        tips.insert(std::round(placed[2].x));
    }
    EXPECT_EQ(tips, (std::multiset<float>{-1, 1})) << "the leg turned round, the arm as the whole";
}

TEST(TextureAtlas, RegionsDoNotOverlapAndAFullAtlasSaysSo) {
    TextureAtlas atlas(64);
    std::vector<const AtlasRegion*> regions;
    for (int i = 0; i < 64; ++i) {
        const AtlasRegion* r = atlas.Add("t" + std::to_string(i), Solid(10, static_cast<std::uint8_t>(i), 0, 0));
        if (!r) break;
        regions.push_back(r);
    }
    EXPECT_LT(regions.size(), 64u) << "a 64-pixel atlas cannot hold 64 textures of 10 pixels";
    EXPECT_GE(regions.size(), 9u);
    for (std::size_t a = 0; a < regions.size(); ++a)
        for (std::size_t b = a + 1; b < regions.size(); ++b) {
            const bool apart = regions[a]->x + regions[a]->width <= regions[b]->x ||
                               regions[b]->x + regions[b]->width <= regions[a]->x ||
                               regions[a]->y + regions[a]->height <= regions[b]->y ||
                               regions[b]->y + regions[b]->height <= regions[a]->y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    // The padding repeats the border, so filtering at an edge never reads a neighbour.
    const AtlasRegion& r = *regions[3];
    const auto& px = atlas.Pixels();
    EXPECT_EQ(px[(static_cast<std::size_t>(r.y) * 64 + static_cast<std::size_t>(r.x - 1)) * 4], 3);
    EXPECT_EQ(atlas.Add("bad", TextureData{4, 4, {}}), nullptr);
}

TEST(Font, TheBuiltInFontStandsInWhenNoFileIsFoundAndUtf8Decodes) {
    TextureAtlas atlas(1024);
    Font font;
    std::string notice;
    font.Load(atlas, {"/nonexistent/font.ttf"}, notice);
    EXPECT_TRUE(font.BuiltIn());
    EXPECT_NE(notice.find("built-in"), std::string::npos);
    EXPECT_GT(font.Measure("AB"), font.Measure("A"));
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xFF";
    std::size_t i = 0;
    std::vector<char32_t> decoded;
    while (i < text.size()) decoded.push_back(Font::Next(text, i));
    EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', U'\u00E9', U'\u20AC', U'?'}));
    // A code point the font lacks shows as its plain stand-in, or as '?'.
    EXPECT_EQ(&font.Find(U'\u20AC'), &font.Find(U'?'));
    EXPECT_EQ(&font.Find(U'\u2192'), &font.Find(U'>'));
    EXPECT_EQ(&font.Find(U'\u00D7'), &font.Find(U'x'));
}

TEST(Font, ASystemFontIsBakedWhenOneIsThere) {
    TextureAtlas atlas(1024);
    Font font;
    std::string notice;
    font.Load(atlas, Font::Candidates(), notice);
    if (font.BuiltIn()) GTEST_SKIP() << "no TrueType font on this machine";
    EXPECT_GT(font.Find(U'W').advance, font.Find(U'i').advance);
    EXPECT_GT(font.LineHeight(), font.Ascent());
    // The arrow of the upgrade cards has a glyph of its own, and so has the times sign.
    EXPECT_NE(&font.Find(U'\u2192'), &font.Find(U'?'));
    EXPECT_NE(&font.Find(U'\u2192'), &font.Find(U'>'));
    EXPECT_NE(&font.Find(U'\u00D7'), &font.Find(U'x'));
    EXPECT_GT(font.Find(U'\u2192').advance, 0);
}

}  // namespace

namespace {

// A renderer that shows through what hides it (the player) is handed over on its own, still or
// not, so the back end can draw its silhouette; the rest settles as before.
TEST_F(BatcherScene, WhatShowsThroughIsNeverBatchedAndIsDrawnApart) {
    Renderer& player = Add("Solid", {0, 0, 0});
    player.ShowsThrough(true);
    Add("Solid", {1, 0, 0});
    FrameBatcher batcher(looks, atlas, font);
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
    ASSERT_EQ(batcher.ShownThrough().size(), 1u);
    EXPECT_TRUE(batcher.Meshes().empty()) << "the other one settled into its batch";
    EXPECT_EQ(Expanded(batcher, batcher.ShownThrough()).size(), 3u) << "its one triangle, where it stands";
    player.ShowsThrough(false);
    for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES * 2; ++i) batcher.Build(540, 960);
    EXPECT_TRUE(batcher.ShownThrough().empty());
    EXPECT_TRUE(batcher.Meshes().empty()) << "an ordinary renderer again, it settles too";
}

}  // namespace
