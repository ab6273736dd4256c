#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "content/looks/DragonPortraits.h"
#include "content/looks/Looks.h"
#include "content/looks/Meshes.h"

using namespace Hatchvale;

namespace {

// Where a picture is solid: alpha at least half.
std::vector<bool> Silhouette(const engine::TextureData& t) {
    std::vector<bool> solid(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height));
    for (std::size_t i = 0; i < solid.size(); ++i) solid[i] = t.rgba[i * 4 + 3] >= 128;
    return solid;
}

// The kinds are told apart by their outlines, which is all a kind not yet raised shows: no two
// portraits' silhouettes overlap by more than 80 % of their union. Each fills a good part of its
// picture and keeps clear of the picture's edges.
TEST(DragonPortraits, EveryKindHasItsOwnSilhouette) {
    engine::LookLibrary looks;
    Content::MakeLooks(looks);
    std::vector<std::vector<bool>> shapes;
    for (const char* kind : Content::DRAGON_MODELS) {
        const engine::TextureData* t = looks.textures.Find(Content::PortraitName(kind));
        ASSERT_NE(t, nullptr) << kind;
        ASSERT_TRUE(t->Valid()) << kind;
        ASSERT_EQ(t->width, t->height) << kind;
        std::vector<bool> solid = Silhouette(*t);
        std::size_t area = 0, onEdge = 0;
        for (int y = 0; y < t->height; ++y)
            for (int x = 0; x < t->width; ++x) {
                const bool s = solid[static_cast<std::size_t>(y * t->width + x)];
                area += s;
                onEdge += s && (x == 0 || y == 0 || x == t->width - 1 || y == t->height - 1);
            }
        EXPECT_GT(area, solid.size() / 8) << kind;
        EXPECT_EQ(onEdge, 0u) << kind;
        shapes.push_back(std::move(solid));
    }
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b) {
            std::size_t both = 0, either = 0;
            for (std::size_t i = 0; i < shapes[a].size(); ++i) {
                both += shapes[a][i] && shapes[b][i];
                either += shapes[a][i] || shapes[b][i];
            }
            const double overlap = static_cast<double>(both) / static_cast<double>(either);
            EXPECT_LE(overlap, 0.8) << Content::DRAGON_MODELS[a] << " and " << Content::DRAGON_MODELS[b];
        }
}

}  // namespace
