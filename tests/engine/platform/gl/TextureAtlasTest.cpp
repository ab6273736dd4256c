/*
 * Fills a small TextureAtlas until Add returns null, then checks that the regions are disjoint,
 * that the padding carries the border colour and that a texture without pixels is refused.
 */
#include "engine/platform/gl/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/platform/gl/BatcherScene.h"

using namespace engine;
using batcher_test::Solid;

namespace {

TEST(TextureAtlas, RegionsDoNotOverlapAndAFullAtlasSaysSo) {
    TextureAtlas atlas(64);
    std::vector<const AtlasRegion*> regions;
    for (int i = 0; i < 64; ++i) {
        // Each texture's red value is its index, so a pixel tells whose it is. The returned
        // pointers are kept while more textures go in, so they must stay valid across Add calls.
        const AtlasRegion* r = atlas.Add("t" + std::to_string(i), Solid(10, static_cast<std::uint8_t>(i), 0, 0));
        if (!r) break;
        regions.push_back(r);
    }
    // 64 textures of 10 x 10 need 6400 pixels, and the atlas has 64 x 64 = 4096.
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
    // The pixel just left of region 3: its red byte must be 3.
    EXPECT_EQ(px[(static_cast<std::size_t>(r.y) * 64 + static_cast<std::size_t>(r.x - 1)) * 4], 3);
    EXPECT_EQ(atlas.Add("bad", TextureData{4, 4, {}}), nullptr);
}

}  // namespace
