#include <gtest/gtest.h>

#include <cstdlib>
#include <cstddef>
#include <memory>
#include <vector>
#include <filesystem>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/LookLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/kit/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A low wedge with faces of different colours and slopes, so lighting, colour and placement all
// show in the picture.
MeshData Wedge() {
    MeshData mesh;
    const Vec3 a{-1, 0, -1}, b{1, 0, -1}, c{1, 0, 1}, d{-1, 0, 1}, top{0, 1.2f, 0.3f};
    const Rgba colours[4] = {
        {0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.3f, 0.4f, 0.95f, 1}, {0.95f, 0.85f, 0.2f, 1}};
    const Vec3 corners[4][2] = {{a, b}, {b, c}, {c, d}, {d, a}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = corners[i][0], q = corners[i][1];
        const Vec3 u = q - p, v = top - p;
        const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (const Vec3& at : {p, top, q}) mesh.vertices.push_back({at, n, colours[i], {0.5f, 0.5f}});
    }
    return mesh;
}

struct MeshDraws : ::testing::Test {
    kit::TempFolder temp{"hatchvale-mesh-draw-test"};
    LookLibrary looks;
    std::unique_ptr<SdlPlatform> window;
    Scene scene;

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        looks.meshes.Add("Wedge", Wedge());
        std::string error;
        window = SdlPlatform::Open(WindowSettings{}, looks, error);
        ASSERT_NE(window, nullptr) << error;
        SceneObject& eye = scene.CreateObject("Camera");
        eye.GetTransform().Position({0, 9, -6});
        eye.GetTransform().Rotation(Quat::LookRotation({0, -9, 6}, Vec3::Up()));
        eye.AddComponent<Camera>();
    }
    void TearDown() override {
        window.reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }
    std::vector<unsigned char> Picture(const std::string& name) {
        window->Draw({});
        return Taken(name);
    }
    std::vector<unsigned char> Taken(const std::string& name) {
        const fs::path png = temp.Path() / (name + ".png");
        std::string error;
        EXPECT_TRUE(window->Screenshot(png, error)) << error;
        window->Present();
        int width = 0, height = 0, channels = 0;
        unsigned char* pixels = stbi_load(png.string().c_str(), &width, &height, &channels, 4);
        std::vector<unsigned char> out;
        if (pixels) out.assign(pixels, pixels + static_cast<std::ptrdiff_t>(width) * height * 4);
        stbi_image_free(pixels);
        return out;
    }
};

// The same still object, drawn first whole with its model matrix (it has just appeared) and then
// from its static batch (transformed on the CPU): the two pictures must agree.
TEST_F(MeshDraws, AMeshDrawLooksLikeTheStaticBatchOfTheSameObject) {
    SceneObject& object = scene.CreateObject("Wedge");
    object.GetTransform().Position({0.5f, 0, 1});
    object.GetTransform().Rotation(Quat::Euler({0, 35, 10}));
    object.GetTransform().LocalScale({1.5f, 0.8f, 1.2f});
    auto& renderer = object.AddComponent<Renderer>();
    renderer.Mesh("Wedge");
    MaterialPropertyBlock tint;
    tint.SetColor("_BaseColor", Rgba{0.8f, 0.9f, 0.7f, 1});
    renderer.SetPropertyBlock(tint);

    const std::vector<unsigned char> drawn = Picture("drawn");
    ASSERT_EQ(window->Batcher().Meshes().size(), 1u);
    for (int i = 0; i < FrameBatcher::SETTLE_FRAMES; ++i) Picture("settling");
    const std::vector<unsigned char> batched = Picture("batched");
    ASSERT_TRUE(window->Batcher().Meshes().empty());
    ASSERT_EQ(drawn.size(), batched.size());
    ASSERT_FALSE(drawn.empty());

    // Colours are rounded to bytes before the tint on one path and after it on the other, and
    // normals are normalised at a different step: a step or two per channel, no more.
    std::size_t covered = 0, apart = 0;
    const unsigned char sky[3] = {drawn[0], drawn[1], drawn[2]};
    for (std::size_t i = 0; i < drawn.size(); i += 4) {
        bool onWedge = false;
        for (int c = 0; c < 3; ++c) {
            onWedge |= batched[i + static_cast<std::size_t>(c)] != sky[c];
            apart += std::abs(drawn[i + static_cast<std::size_t>(c)] - batched[i + static_cast<std::size_t>(c)]) > 3;
        }
        covered += onWedge;
    }
    EXPECT_GT(covered, 5000u) << "the wedge fills a good part of the picture";
    EXPECT_LT(apart, covered / 200) << "the two pictures differ in more than a few edge pixels";
}

// A world drawn at a fraction of the window's pixels is stretched over the window, and the
// interface over it is drawn at full size: a panel with text comes out pixel for pixel as at full
// scale, while the world is the same picture, only softer.
TEST_F(MeshDraws, ALoweredWorldLeavesTheInterfaceAsSharpAsAtFullScale) {
    SceneObject& object = scene.CreateObject("Wedge");
    object.GetTransform().Rotation(Quat::Euler({0, 35, 0}));
    object.GetTransform().LocalScale({2.5f, 1.5f, 2.5f});
    object.AddComponent<Renderer>().Mesh("Wedge");
    const int px = 30, py = 40, pw = 300, ph = 90;
    const Rect panel{px, py, pw, ph};
    auto frame = [&](float scale) {
        window->WorldScale(scale);
        window->Gather({});
        window->Batcher().AddScreenRect(panel, Rgba{0.1f, 0.12f, 0.2f, 1});
        window->Batcher().AddScreenText("Wood 1234 +5", Vec2{42, 70}, 40, Rgba{1, 0.9f, 0.5f, 1});
        window->Render();
        return Taken("scale");
    };
    const std::vector<unsigned char> full = frame(1);
    ASSERT_FALSE(full.empty());
    const int width = window->Width(), height = window->Height();
    const auto at = [&](int x, int yUp) {
        return (static_cast<std::size_t>(height - 1 - yUp) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    };
    for (const float scale : {0.5f, 0.25f}) {
        SCOPED_TRACE(scale);
        const std::vector<unsigned char> lowered = frame(scale);
        ASSERT_EQ(lowered.size(), full.size());
        std::size_t panelApart = 0;
        for (int y = py; y < py + ph; ++y)
            for (int x = px; x < px + pw; ++x)
                for (std::size_t c = 0; c < 3; ++c) panelApart += full[at(x, y) + c] != lowered[at(x, y) + c];
        EXPECT_EQ(panelApart, 0u) << "the panel and its text differ from the full-scale frame";
        // Over the world, blocks of 16 x 16 pixels average alike (the stretch is neither moved
        // nor turned), while single pixels tell the lowered frame from the full one.
        std::size_t pixelsApart = 0, blocks = 0, blocksApart = 0;
        for (int by = 0; by + 16 <= height; by += 16)
            for (int bx = 0; bx + 16 <= width; bx += 16) {
                if (bx < px + pw + 16 && by < py + ph + 16) continue;
                double sum[2] = {0, 0};
                for (int y = by; y < by + 16; ++y)
                    for (int x = bx; x < bx + 16; ++x)
                        for (std::size_t c = 0; c < 3; ++c) {
                            sum[0] += full[at(x, y) + c];
                            sum[1] += lowered[at(x, y) + c];
                            pixelsApart += std::abs(full[at(x, y) + c] - lowered[at(x, y) + c]) > 24;
                        }
                ++blocks;
                blocksApart += std::abs(sum[0] - sum[1]) / (16 * 16 * 3) > 12;
            }
        EXPECT_LT(blocksApart, blocks / 50) << "the stretched world is not where the full-scale world was";
        EXPECT_GT(pixelsApart, 100u) << "the world was not drawn lowered";
    }
}

}  // namespace
