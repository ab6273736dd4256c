#include <gtest/gtest.h>

#include "engine/platform/gl/DrawingKit.h"
#include "engine/platform/gl/Font.h"
#include "engine/platform/gl/TextureAtlas.h"

using namespace engine;

namespace {

TextureData Opaque(int width, int height) {
    return TextureData{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
}

// The atlas starts low and is made again at full height only when an image does not fit; at
// either height a region's texture coordinates land on its own pixels exactly, glyphs included.
TEST(DrawingKit, TheAtlasIsMadeFullHeightOnlyWhenItsImagesDoNotFit) {
    struct Case {
        const char* name;
        int tallest;  // rows of the tallest image
        int height;
    };
    for (const Case& c : {Case{"all fit low", 100, 1024}, Case{"one too tall", 1100, 2048}}) {
        LookLibrary looks;
        looks.textures.Add("Small", Opaque(8, 8));
        looks.textures.Add("Tall", Opaque(16, c.tallest));
        const DrawingKit kit = BakeDrawingKit(looks);
        EXPECT_EQ(kit.atlas->Size(), 2048) << c.name;
        EXPECT_EQ(kit.atlas->Height(), c.height) << c.name;
        EXPECT_FALSE(kit.notice.find("full") != std::string::npos) << c.name << ": " << kit.notice;
        for (const char* image : {"Small", "Tall"}) {
            const AtlasRegion* r = kit.atlas->Find(image);
            ASSERT_NE(r, nullptr) << c.name << ", " << image;
            EXPECT_EQ(r->u0 * 2048.0f, static_cast<float>(r->x)) << c.name;
            EXPECT_EQ(r->v0 * static_cast<float>(c.height), static_cast<float>(r->y)) << c.name;
            EXPECT_EQ(r->v1 * static_cast<float>(c.height), static_cast<float>(r->y + r->height)) << c.name;
        }
        const AtlasRegion& glyph = kit.font->Find(U'W').region;
        EXPECT_EQ(glyph.v0 * static_cast<float>(c.height), static_cast<float>(glyph.y)) << c.name;
        EXPECT_EQ(glyph.v1 * static_cast<float>(c.height), static_cast<float>(glyph.y + glyph.height)) << c.name;
    }
}

}  // namespace
