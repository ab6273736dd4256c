#pragma once
// The frame batcher's tests' scene: a camera looking down at the origin, looks for its meshes, an
// atlas with the built-in font and a screen canvas, and the helpers that read what a frame drew.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/gl/Font.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace batcher_test {

using namespace engine;

inline MeshData Triangle(float alpha) {
    MeshData mesh;
    const Rgba c{1, 1, 1, alpha};
    mesh.vertices = {
        {{0, 0, 0}, {0, 1, 0}, c, {0, 0}}, {{0, 0, 1}, {0, 1, 0}, c, {0, 1}}, {{1, 0, 0}, {0, 1, 0}, c, {1, 0}}};
    return mesh;
}

inline TextureData Solid(int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TextureData t{side, side, {}};
    for (int i = 0; i < side * side; ++i) t.rgba.insert(t.rgba.end(), {r, g, b, 255});
    return t;
}

// The opaque world vertices of the frame's mesh draws, as the back end would place them.
inline std::vector<DrawVertex> Expanded(FrameBatcher& batcher, const std::vector<MeshDraw>& draws) {
    std::vector<DrawVertex> out;
    for (const MeshDraw& draw : draws) batcher.AppendDrawn(draw, out);
    return out;
}
inline std::vector<DrawVertex> Moving(FrameBatcher& batcher) { return Expanded(batcher, batcher.Meshes()); }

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

}  // namespace batcher_test
