#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/render/Lighting.h"
#include "engine/render/MeshPortrait.h"

using namespace engine;

namespace {

// A flat square in the plane z = `z`, half-side `half`, facing -Z (towards a straight view).
void Square(MeshData& mesh, float z, float half, Rgba color, Vec3 normal = {0, 0, -1}) {
    const Vec3 a{-half, -half, z}, b{-half, half, z}, c{half, half, z}, d{half, -half, z};
    for (const Vec3& p : {a, b, c, a, c, d}) mesh.vertices.push_back({p, normal, color, {0.5f, 0.5f}});
}

// Looking straight along +Z, nothing turned, no rim: the model's bounds fill the picture.
PortraitView Straight() {
    PortraitView view;
    view.size = 32;
    view.samples = 4;
    view.pitchDegrees = 0;
    view.margin = 0;
    view.outline = 0;
    return view;
}

const std::uint8_t* Pixel(const TextureData& t, int x, int y) {
    return &t.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4];
}

TEST(MeshPortrait, TheNearerFaceHidesTheFartherInWhicheverOrderTheyCome) {
    const Rgba red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    for (bool nearFirst : {false, true}) {
        MeshData mesh;
        if (nearFirst) Square(mesh, -0.5f, 0.5f, blue);
        Square(mesh, 0, 1, red);
        if (!nearFirst) Square(mesh, -0.5f, 0.5f, blue);
        const TextureData t = RenderPortrait(mesh, Straight());
        ASSERT_TRUE(t.Valid());
        ASSERT_EQ(t.width, 32);
        const std::uint8_t* middle = Pixel(t, 16, 16);
        const std::uint8_t* corner = Pixel(t, 2, 2);
        EXPECT_GT(middle[2], 100) << nearFirst;
        EXPECT_EQ(middle[0], 0) << nearFirst;
        EXPECT_GT(corner[0], 100) << nearFirst;
        EXPECT_EQ(corner[2], 0) << nearFirst;
        EXPECT_EQ(corner[3], 255) << nearFirst;
    }
}

// The world's light, face by face; a face turned away is not drawn, so of a two-sided panel only
// the side towards the view shows.
TEST(MeshPortrait, FacesAreLitAsTheWorldsShaderLightsThemAndBackFacesAreNotDrawn) {
    const Vec3 towards{0, 0.6f, -0.8f};
    MeshData lit;
    Square(lit, 0, 1, {1, 1, 1, 1}, towards);
    const TextureData t = RenderPortrait(lit, Straight());
    const float expected = std::fmin(1.0f, Brightness(towards, SunDirection())) * 255;
    EXPECT_NEAR(Pixel(t, 16, 16)[0], expected, 1.5f);

    MeshData away;
    Square(away, 0, 1, {1, 1, 1, 1}, {0, 0, 1});
    const TextureData hidden = RenderPortrait(away, Straight());
    for (std::size_t i = 3; i < hidden.rgba.size(); i += 4) ASSERT_EQ(hidden.rgba[i], 0);
}

TEST(MeshPortrait, EdgesAreSmoothTheRimIsDarkAndNothingDrawnIsClear) {
    MeshData triangle;
    const Vec3 n{0, 0, -1};
    for (const Vec3& p : {Vec3{-1, -1, 0}, Vec3{-1, 1, 0}, Vec3{1, 1, 0}})
        triangle.vertices.push_back({p, n, {1, 1, 1, 1}, {}});
    PortraitView view = Straight();
    view.margin = 0.2f;
    const TextureData plain = RenderPortrait(triangle, view);
    int partial = 0;
    for (std::size_t i = 3; i < plain.rgba.size(); i += 4) partial += plain.rgba[i] > 0 && plain.rgba[i] < 255;
    EXPECT_GT(partial, 10) << "the slanted edge is antialiased";
    EXPECT_EQ(Pixel(plain, 0, 0)[3], 0);

    view.outline = 2;
    const TextureData rimmed = RenderPortrait(triangle, view);
    // Just left of the triangle's upright edge: clear without a rim, dark with one.
    const int x = static_cast<int>(32 * 0.2f) - 1, y = 16;
    EXPECT_EQ(Pixel(plain, x, y)[3], 0);
    EXPECT_GT(Pixel(rimmed, x, y)[3], 150);
    EXPECT_LT(Pixel(rimmed, x, y)[0], 60);

    const TextureData empty = RenderPortrait(MeshData{}, view);
    ASSERT_TRUE(empty.Valid());
    for (std::size_t i = 3; i < empty.rgba.size(); i += 4) ASSERT_EQ(empty.rgba[i], 0);
}

}  // namespace
