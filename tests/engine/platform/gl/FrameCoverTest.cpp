/*
 * Checks when an interface image counts as covering the whole frame, and what the batcher leaves
 * out when it does. Each case builds a scene with one still and one moving renderer and three
 * images, the middle one being the possible cover. The same batcher builds enough frames for the
 * still renderer to settle, and the last frame is examined. Where the cover held, it is then
 * destroyed and one more frame must show everything else again.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>

#include "engine/platform/gl/FrameBatcher.h"
#include "engine/ui/Image.h"
#include "tests/engine/platform/gl/BatcherScene.h"

using namespace engine;
using namespace batcher_test;

namespace {

// The world vertices a frame draws: its own mesh draws and its visible static batches.
std::size_t WorldVertices(FrameBatcher& batcher) {
    std::size_t count = Moving(batcher).size();
    // A covered frame keeps its static batches but marks them as not visible, so counting them
    // regardless would never give zero.
    for (const StaticBatch& batch : batcher.StaticBatches())
        if (batch.visible) count += batch.world.size();
    return count;
}

// An opaque image over the whole screen (a fade to black) hides the world and the interface under
// it: the frame holds none of them, and the world kept from frame to frame goes on settling, so the
// first frame after the cover lifts is the frame there would have been. A plain one (one colour)
// becomes the colour the frame is cleared to.
TEST_F(BatcherScene, AnOpaqueImageOverTheWholeScreenLeavesOutWhatItHides) {
    TextureData holed = Solid(8, 255, 255, 255);
    // Index 3 is the alpha byte of the first texel.
    holed.rgba[3] = 254;  // one texel short of opaque
    atlas.Add("Holed", holed);
    atlas.Add("White", Solid(8, 255, 255, 255));
    struct Case {
        const char* name;
        const char* sprite;
        Vec2 position, size;
        float alpha, fill;
        // covers means that what lies under the image is left out; plain means that the image
        // itself also turns into the clear colour and is not drawn.
        bool covers, plain;
    };
    // The second image runs from -5 to 555 and from -5 to 975, past every edge of the 540 by 960
    // screen. The last four each miss by a little: a start at x = 1 leaves a column open, and a
    // fill of 0.999 ends at about 539.5.
    for (const Case& c : {Case{"white over all", "White", {0, 0}, {540, 960}, 1, 1, true, true},
                          Case{"untextured, past the edges", "", {-5, -5}, {560, 980}, 1, 1, true, true},
                          Case{"an opaque picture", "Icon", {0, 0}, {540, 960}, 1, 1, true, false},
                          Case{"nearly opaque", "White", {0, 0}, {540, 960}, 0.99f, 1, false, false},
                          Case{"a texel see-through", "Holed", {0, 0}, {540, 960}, 1, 1, false, false},
                          Case{"a pixel short", "White", {1, 0}, {540, 960}, 1, 1, false, false},
                          Case{"partly filled", "White", {0, 0}, {540, 960}, 1, 0.999f, false, false}}) {
        Scene local;
        Screen::Size(540, 960);
        SceneObject& eye = local.CreateObject("Camera");
        eye.GetTransform().Position({0, 10, -6});
        eye.GetTransform().Rotation(Quat::LookRotation({0, -10, 6}, Vec3::Up()));
        eye.AddComponent<Camera>();
        local.CreateObject("Still").AddComponent<Renderer>().Mesh("Solid");
        SceneObject& moving = local.CreateObject("Moving");
        moving.AddComponent<Renderer>().Mesh("Creature");
        SceneObject& root = local.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        // With anchors and pivot at zero, the position is the corner with the smallest x and y.
        // The images are created in drawing order: under, cover, over.
        auto image = [&](const char* name, const char* sprite, Vec2 at, Vec2 size, Rgba color) -> Image& {
            SceneObject& o = local.CreateObject(name, &root);
            auto& rect = o.AddComponent<RectTransform>();
            rect.Anchors({0, 0}, {0, 0});
            rect.Pivot({0, 0});
            rect.SizeDelta(size);
            rect.AnchoredPosition(at);
            Image& i = o.AddComponent<Image>();
            i.Sprite(sprite);
            i.Color(color);
            return i;
        };
        image("Under", "Icon", {10, 10}, {20, 20}, Rgba{1, 1, 1, 1});
        Image& cover = image("Cover", c.sprite, c.position, c.size, Rgba{0.05f, 0.06f, 0.1f, c.alpha});
        cover.FillAmount(c.fill);
        image("Over", "Icon", {30, 30}, {20, 20}, Rgba{1, 1, 1, 1});
        FrameBatcher batcher(looks, atlas, font);
        for (int i = 0; i <= FrameBatcher::SETTLE_FRAMES; ++i) {
            // A small shift before each build keeps this renderer from settling, so the frame has
            // a mesh draw of its own as well as a batch.
            moving.GetTransform().Position({0, 0, static_cast<float>(i) * 0.01f});
            batcher.Build(540, 960);
        }
        EXPECT_EQ(batcher.Covered(), c.covers) << c.name;
        // The scene has a camera in every case; a covered frame reports none, as it has no world
        // to draw.
        EXPECT_EQ(batcher.HasCamera(), !c.covers) << c.name;
        // Three quads without a cover, two when the one under it is dropped, and one when the
        // cover has become the clear colour too.
        EXPECT_EQ(batcher.Interface().size(), (c.plain ? 1u : c.covers ? 2u : 3u) * 6u) << c.name;
        const Rgba clear = batcher.ClearColor();
        // Colours are rounded to bytes: 0.05 * 255 = 12.75 gives 13, 15.3 gives 15 and 25.5 gives
        // 26. Without a plain cover the usual clear colour stays, checked by its blue.
        if (c.plain)
            EXPECT_EQ(std::make_tuple(clear.r * 255, clear.g * 255, clear.b * 255), std::make_tuple(13.f, 15.f, 26.f))
                << c.name << ": the cover's colour as its vertices carry it";
        else
            EXPECT_FLOAT_EQ(clear.b, 0.86f) << c.name;
        EXPECT_EQ(WorldVertices(batcher) == 0, c.covers) << c.name;
        EXPECT_EQ(batcher.Shadows().empty(), c.covers) << c.name;
        if (!c.covers) continue;
        ASSERT_EQ(batcher.StaticBatches().size(), 1u) << "the still renderer settled under the cover";
        // The cover is destroyed but not freed, and the very next build must already ignore it.
        local.Destroy(cover.Object());
        batcher.Build(540, 960);
        EXPECT_FALSE(batcher.Covered());
        EXPECT_TRUE(batcher.StaticBatches()[0].visible) << c.name;
        // Three vertices for each of the two renderers, with no frames spent settling again.
        EXPECT_EQ(WorldVertices(batcher), 6u) << c.name;
        EXPECT_EQ(batcher.Interface().size(), 2u * 6u) << c.name;
    }
}

}  // namespace
