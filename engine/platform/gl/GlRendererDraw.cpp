// A frame's passes: the world (static batches, meshes, the hidden character's silhouette,
// shadows, translucent meshes, particles), into a smaller target when the world is lowered,
// then the interface over the screen at full size.
#include <memory>
#include <vector>

#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/platform/gl/GlRendererState.h"
#include "engine/platform/gl/WorldTarget.h"

namespace engine {

namespace {

// The colour a hidden character shows through in, and how much nearer (in depth units, about a
// quarter of a world unit at the camera's distance) its silhouette is tested, so the ground it
// stands on hides nothing.
constexpr Rgba SILHOUETTE{0.3f, 0.6f, 1.0f, 0.55f};
constexpr float SILHOUETTE_NEARER = 0.0005f;

}  // namespace

void GlRenderer::Draw(const FrameBatcher& frame, int width, int height) {
    Impl& gl = *_impl;
    _stats = {};
    // A lowered world goes into a target of its own; the interface is drawn at full size.
    if (frame.HasCamera() && _worldScale < 1 && !gl.world) gl.world = std::make_unique<WorldTarget>(gl.loader);
    const bool lowered = frame.HasCamera() && _worldScale < 1 && gl.world->Begin(width, height, _worldScale);
    if (!lowered) gl.Viewport(0, 0, width, height);
    const Rgba clear = frame.ClearColor();
    gl.ClearColor(clear.r, clear.g, clear.b, 1);
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.UseProgram(gl.program);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, gl.texture);
    gl.Uniform1i(gl.posed, 0);
    const Vec3 light = frame.LightDirection();
    gl.Uniform3f(gl.light, light.x, light.y, light.z);
    gl.Uniform1f(gl.time, frame.WindTime());
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    auto stream = [&](int index, const std::vector<DrawVertex>& vertices) {
        if (vertices.empty()) return;
        gl.BindVertexArray(gl.arrays[index]);
        gl.BindBuffer(GL_ARRAY_BUFFER, gl.buffers[index]);
        // Respecifying the store each frame lets the driver hand out fresh memory instead of
        // waiting for the last frame's draw to finish.
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(),
                      GL_STREAM_DRAW);
        gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++_stats.drawCalls;
        _stats.triangles += vertices.size() / 3;
    };

    // Each mesh whole, placed by its model matrix. Most share their tint and atlas region with
    // the one before, and in a browser every uniform set is a checked call: only changes are set.
    const MeshDraw* previous = nullptr;
    auto meshes = [&](const std::vector<MeshDraw>& draws) {
        if (draws.empty()) return;
        gl.Uniform1i(gl.posed, 1);
        for (const MeshDraw& draw : draws) {
            const Impl::Uploaded& up = gl.UploadedMesh(*draw.mesh);
            const AtlasRegion& r = draw.region;
            gl.UniformMatrix4fv(gl.model, 1, GL_FALSE, draw.model.m);
            const Rgba& t = draw.tint;
            if (!previous || t.r != previous->tint.r || t.g != previous->tint.g || t.b != previous->tint.b ||
                t.a != previous->tint.a)
                gl.Uniform4f(gl.tint, t.r, t.g, t.b, t.a);
            const AtlasRegion& before = previous ? previous->region : AtlasRegion{};
            if (!previous || r.u0 != before.u0 || r.v0 != before.v0 || r.u1 != before.u1 || r.v1 != before.v1)
                gl.Uniform4f(gl.region, r.u0, r.v0, r.u1 - r.u0, r.v1 - r.v0);
            previous = &draw;
            gl.BindVertexArray(up.array);
            gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(up.vertices));
            ++_stats.drawCalls;
            _stats.triangles += up.vertices / 3;
        }
        gl.Uniform1i(gl.posed, 0);
    };

    const std::vector<StaticBatch>& batches = frame.StaticBatches();
    while (gl.kept.size() < batches.size()) {
        Impl::Kept& k = gl.kept.emplace_back();
        for (int i = 0; i < 2; ++i) gl.MakeStream(k.arrays[i], k.buffers[i]);
    }
    // One pass (0: world, 1: shadows) of every visible static batch.
    auto keptPass = [&](int pass) {
        for (std::size_t b = 0; b < batches.size(); ++b) {
            const StaticBatch& batch = batches[b];
            if (!batch.visible) continue;
            Impl::Kept& k = gl.kept[b];
            if (k.version != batch.version) {
                for (int i = 0; i < 2; ++i) {
                    const std::vector<DrawVertex>& vertices = i == 0 ? batch.world : batch.shadows;
                    gl.BindBuffer(GL_ARRAY_BUFFER, k.buffers[i]);
                    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)),
                                  vertices.data(), GL_STATIC_DRAW);
                }
                k.version = batch.version;
            }
            const std::vector<DrawVertex>& vertices = pass == 0 ? batch.world : batch.shadows;
            if (vertices.empty()) continue;
            gl.BindVertexArray(k.arrays[pass]);
            gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
            ++_stats.drawCalls;
            _stats.triangles += vertices.size() / 3;
        }
    };

    if (frame.HasCamera()) {
        gl.UniformMatrix4fv(gl.matrix, 1, GL_FALSE, frame.ViewProjection().m);
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
        gl.Disable(GL_BLEND);
        keptPass(0);
        meshes(frame.Meshes());
        if (!frame.ShownThrough().empty()) {
            // Where the rest of the world stands in front, a see-through silhouette; then the
            // renderer itself over it where nothing does (and over its own hidden parts).
            gl.Enable(GL_BLEND);
            gl.DepthMask(GL_FALSE);
            gl.DepthFunc(GL_GREATER);
            gl.Uniform1i(gl.flat, 1);
            gl.Uniform4f(gl.flatColor, SILHOUETTE.r, SILHOUETTE.g, SILHOUETTE.b, SILHOUETTE.a);
            gl.Uniform1f(gl.nearer, SILHOUETTE_NEARER);
            meshes(frame.ShownThrough());
            gl.Uniform1f(gl.nearer, 0);
            gl.Uniform1i(gl.flat, 0);
            gl.DepthFunc(GL_LEQUAL);
            gl.DepthMask(GL_TRUE);
            gl.Disable(GL_BLEND);
            meshes(frame.ShownThrough());
        }
        gl.Enable(GL_BLEND);
        gl.DepthMask(GL_FALSE);
        keptPass(1);
        stream(0, frame.Shadows());
        meshes(frame.Translucent());
        stream(1, frame.Particles());
        gl.DepthMask(GL_TRUE);
    }
    if (lowered) gl.world->End(width, height);
    // Screen pixels, origin at the bottom left.
    Mat4 screen;
    screen.At(0, 0) = 2.0f / static_cast<float>(width > 0 ? width : 1);
    screen.At(1, 1) = 2.0f / static_cast<float>(height > 0 ? height : 1);
    screen.At(0, 3) = -1;
    screen.At(1, 3) = -1;
    gl.UniformMatrix4fv(gl.matrix, 1, GL_FALSE, screen.m);
    gl.Disable(GL_DEPTH_TEST);
    if (lowered) StretchWorld(width, height);
    gl.Enable(GL_BLEND);
    stream(2, frame.Interface());
    gl.BindVertexArray(0);
}

void GlRenderer::StretchWorld(int width, int height) {
    Impl& gl = *_impl;
    // Unlit white corners with the target's whole texture: the stretch shows it as drawn.
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const DrawVertex corners[4] = {{0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0},
                                   {w, 0, 0, 0, 0, 0, 255, 255, 255, 255, 1, 0},
                                   {w, h, 0, 0, 0, 0, 255, 255, 255, 255, 1, 1},
                                   {0, h, 0, 0, 0, 0, 255, 255, 255, 255, 0, 1}};
    const DrawVertex quad[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    gl.Disable(GL_BLEND);
    gl.BindTexture(GL_TEXTURE_2D, gl.world->Texture());
    gl.BindVertexArray(gl.arrays[3]);
    gl.BindBuffer(GL_ARRAY_BUFFER, gl.buffers[3]);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof quad), quad, GL_STREAM_DRAW);
    gl.DrawArrays(GL_TRIANGLES, 0, 6);
    ++_stats.drawCalls;
    _stats.triangles += 2;
    gl.BindTexture(GL_TEXTURE_2D, gl.texture);
}

}  // namespace engine
