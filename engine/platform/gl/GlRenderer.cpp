#include "engine/platform/gl/GlRenderer.h"

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// The browser offers WebGL 2 (OpenGL ES 3.0) through Emscripten's headers; a desktop has the
// core profile. Both declare the same entry-point types, which is all this file uses.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/platform/gl/WindShader.h"
#include "engine/platform/gl/WorldTarget.h"

namespace engine {

namespace {

// The colour a hidden character shows through in, and how much nearer (in depth units, about a
// quarter of a world unit at the camera's distance) its silhouette is tested, so the ground it
// stands on hides nothing.
constexpr Rgba SILHOUETTE{0.3f, 0.6f, 1.0f, 0.55f};
constexpr float SILHOUETTE_NEARER = 0.0005f;

}  // namespace

struct GlRenderer::Impl {
// A table of entry points laid out by hand: the formatter re-wraps it differently on each pass.
// clang-format off
#define HV_GL_FUNCTIONS(X)                                                                                                  \
    X(PFNGLCREATESHADERPROC, CreateShader) X(PFNGLSHADERSOURCEPROC, ShaderSource) X(PFNGLCOMPILESHADERPROC, CompileShader) \
    X(PFNGLGETSHADERIVPROC, GetShaderiv) X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog) X(PFNGLDELETESHADERPROC, DeleteShader) \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram) X(PFNGLATTACHSHADERPROC, AttachShader) X(PFNGLLINKPROGRAMPROC, LinkProgram)  \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv) X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram) X(PFNGLUSEPROGRAMPROC, UseProgram)                                            \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation) X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                     \
    X(PFNGLUNIFORM3FPROC, Uniform3f) X(PFNGLUNIFORM4FPROC, Uniform4f) X(PFNGLUNIFORM1IPROC, Uniform1i)                     \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                                       \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                                           \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays) X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                        \
    X(PFNGLGENBUFFERSPROC, GenBuffers) X(PFNGLDELETEBUFFERSPROC, DeleteBuffers) X(PFNGLBINDBUFFERPROC, BindBuffer)         \
    X(PFNGLBUFFERDATAPROC, BufferData) X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) X(PFNGLGENTEXTURESPROC, GenTextures)                      \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures) X(PFNGLBINDTEXTUREPROC, BindTexture) X(PFNGLTEXIMAGE2DPROC, TexImage2D)     \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri) X(PFNGLACTIVETEXTUREPROC, ActiveTexture) X(PFNGLVIEWPORTPROC, Viewport)       \
    X(PFNGLCLEARCOLORPROC, ClearColor) X(PFNGLCLEARPROC, Clear) X(PFNGLENABLEPROC, Enable) X(PFNGLDISABLEPROC, Disable)    \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate) X(PFNGLDEPTHMASKPROC, DepthMask) X(PFNGLDEPTHFUNCPROC, DepthFunc)     \
    X(PFNGLDRAWARRAYSPROC, DrawArrays) X(PFNGLREADPIXELSPROC, ReadPixels) X(PFNGLPIXELSTOREIPROC, PixelStorei)             \
    X(PFNGLGETSTRINGPROC, GetString) X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap) X(PFNGLFLUSHPROC, Flush)
// clang-format on
// Wanted but not needed: without them a bounded queue falls back to waiting for every frame.
#define HV_GL_OPTIONAL(X) \
    X(PFNGLFENCESYNCPROC, FenceSync) X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync) X(PFNGLDELETESYNCPROC, DeleteSync)
#define HV_GL_DECLARE(type, name) type name = nullptr;
    HV_GL_FUNCTIONS(HV_GL_DECLARE)
    HV_GL_OPTIONAL(HV_GL_DECLARE)
#undef HV_GL_DECLARE

    static constexpr int STREAMS = 4;  // shadows, particles, interface, the lowered world stretched
    GLuint program = 0;
    GLint matrix = -1, light = -1, atlasUniform = -1, posed = -1, model = -1, tint = -1, region = -1, flat = -1,
          flatColor = -1, nearer = -1, time = -1;
    GLuint texture = 0;
    GLuint arrays[STREAMS] = {};
    GLuint buffers[STREAMS] = {};
    // Two streams (world, shadows) per static batch, uploaded again only when its version grows.
    struct Kept {
        GLuint arrays[2] = {};
        GLuint buffers[2] = {};
        std::uint32_t version = 0;
    };
    std::vector<Kept> kept;
    // Each mesh that mesh draws use, uploaded once in its own space.
    struct Uploaded {
        GLuint array = 0, buffer = 0;
        std::size_t vertices = 0;
    };
    std::unordered_map<const MeshData*, Uploaded> meshes;
    std::vector<DrawVertex> scratch;
    GLsync queued = nullptr;  // the end of the last frame handed to the driver by Bound()
    Loader loader = nullptr;
    std::unique_ptr<WorldTarget> world;  // made the first time the world is drawn smaller

    const Uploaded& UploadedMesh(const MeshData& mesh) {
        Uploaded& up = meshes[&mesh];
        if (up.array == 0) MakeStream(up.array, up.buffer);
        // A look refined under the same name keeps its address; its corner count tells.
        if (up.vertices != mesh.vertices.size()) {
            scratch.clear();
            AppendLocalMesh(mesh, scratch);
            BindBuffer(GL_ARRAY_BUFFER, up.buffer);
            BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(DrawVertex)), scratch.data(),
                       GL_STATIC_DRAW);
            up.vertices = mesh.vertices.size();
        }
        return up;
    }

    void MakeStream(GLuint& array, GLuint& buffer) {
        GenVertexArrays(1, &array);
        GenBuffers(1, &buffer);
        BindVertexArray(array);
        BindBuffer(GL_ARRAY_BUFFER, buffer);
        const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
        auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        EnableVertexAttribArray(0);
        VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, x)));
        EnableVertexAttribArray(1);
        VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, nx)));
        EnableVertexAttribArray(2);
        VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(DrawVertex, r)));
        EnableVertexAttribArray(3);
        VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, u)));
        EnableVertexAttribArray(SWAY_ATTRIBUTE);
        VertexAttribPointer(SWAY_ATTRIBUTE, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, sway)));
        BindVertexArray(0);
    }

    explicit Impl(Loader load) : loader(load) {
#define HV_GL_LOAD(type, name)                         \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) throw std::runtime_error("OpenGL has no entry point gl" #name);
        HV_GL_FUNCTIONS(HV_GL_LOAD)
#undef HV_GL_LOAD
#define HV_GL_LOAD_OPTIONAL(type, name) name = reinterpret_cast<type>(loader("gl" #name));
        HV_GL_OPTIONAL(HV_GL_LOAD_OPTIONAL)
#undef HV_GL_LOAD_OPTIONAL
    }

    bool Syncs() const { return FenceSync && ClientWaitSync && DeleteSync; }

    // Waits for the fence (flushing what is before it), then lets it go.
    void Await(GLsync& fence) {
        if (!fence) return;
        constexpr GLuint64 SECOND = 1'000'000'000;
        // A lost context answers with a failure, never with a timeout for ever.
        for (GLenum answer = GL_TIMEOUT_EXPIRED; answer == GL_TIMEOUT_EXPIRED;)
            answer = ClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, SECOND);
        DeleteSync(fence);
        fence = nullptr;
    }

    GLuint Compile(GLenum kind, const std::string& source) {
        GLuint shader = CreateShader(kind);
        const char* text = source.c_str();
        ShaderSource(shader, 1, &text, nullptr);
        CompileShader(shader);
        GLint ok = 0;
        GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            GetShaderInfoLog(shader, sizeof log, nullptr, log);
            DeleteShader(shader);
            throw std::runtime_error(std::string("a shader does not build: ") + log);
        }
        return shader;
    }
};

GlRenderer::GlRenderer(Loader loader, const TextureAtlas& atlas, bool es) : _impl(std::make_unique<Impl>(loader)) {
    Impl& gl = *_impl;
    const GLuint vertex = gl.Compile(GL_VERTEX_SHADER, VertexSource(es));
    const GLuint fragment = gl.Compile(GL_FRAGMENT_SHADER, FragmentSource(es));
    gl.program = gl.CreateProgram();
    gl.AttachShader(gl.program, vertex);
    gl.AttachShader(gl.program, fragment);
    gl.LinkProgram(gl.program);
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint linked = 0;
    gl.GetProgramiv(gl.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        gl.GetProgramInfoLog(gl.program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("the shaders do not link: ") + log);
    }
    gl.matrix = gl.GetUniformLocation(gl.program, "uMatrix");
    gl.light = gl.GetUniformLocation(gl.program, "uLight");
    gl.atlasUniform = gl.GetUniformLocation(gl.program, "uAtlas");
    gl.posed = gl.GetUniformLocation(gl.program, "uPosed");
    gl.model = gl.GetUniformLocation(gl.program, "uModel");
    gl.tint = gl.GetUniformLocation(gl.program, "uTint");
    gl.region = gl.GetUniformLocation(gl.program, "uRegion");
    gl.flat = gl.GetUniformLocation(gl.program, "uFlat");
    gl.flatColor = gl.GetUniformLocation(gl.program, "uFlatColor");
    gl.nearer = gl.GetUniformLocation(gl.program, "uNearer");
    gl.time = gl.GetUniformLocation(gl.program, WIND_TIME_UNIFORM);

    // The atlas is always on the first texture unit.
    gl.UseProgram(gl.program);
    gl.Uniform1i(gl.atlasUniform, 0);
    gl.GenTextures(1, &gl.texture);
    gl.BindTexture(GL_TEXTURE_2D, gl.texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Size(), atlas.Size(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  atlas.Pixels().data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    for (int i = 0; i < Impl::STREAMS; ++i) gl.MakeStream(gl.arrays[i], gl.buffers[i]);
    gl.BindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    Impl& gl = *_impl;
    gl.world.reset();
    if (gl.queued) gl.DeleteSync(gl.queued);
    gl.DeleteBuffers(Impl::STREAMS, gl.buffers);
    gl.DeleteVertexArrays(Impl::STREAMS, gl.arrays);
    for (Impl::Kept& k : gl.kept) {
        gl.DeleteBuffers(2, k.buffers);
        gl.DeleteVertexArrays(2, k.arrays);
    }
    for (auto& [mesh, up] : gl.meshes) {
        gl.DeleteBuffers(1, &up.buffer);
        gl.DeleteVertexArrays(1, &up.array);
    }
    gl.DeleteTextures(1, &gl.texture);
    gl.DeleteProgram(gl.program);
}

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

void GlRenderer::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
    const Impl& gl = *_impl;
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomFirst(row * static_cast<std::size_t>(height));
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    rgba.resize(bottomFirst.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomFirst[static_cast<std::size_t>(height - 1 - y) * row], row,
                    &rgba[static_cast<std::size_t>(y) * row]);
    // The window's alpha is whatever blending left; a picture is opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

void GlRenderer::Finish() const {
    // A one-pixel read: every driver must answer it from the finished frame, while a browser's
    // glFinish may return before its GPU process has drawn anything.
    const Impl& gl = *_impl;
    std::uint8_t pixel[4];
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void GlRenderer::Bound() {
    Impl& gl = *_impl;
    if (!gl.Syncs()) {
        Finish();
        return;
    }
    gl.Await(gl.queued);
    gl.queued = gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without a flush the fence, and the frame before it, might never reach the driver's queue.
    gl.Flush();
}

std::string GlRenderer::Description() const {
    const Impl& gl = *_impl;
    auto text = [&](GLenum name) {
        const GLubyte* s = gl.GetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + text(GL_VERSION) + " / " + text(GL_RENDERER);
}

}  // namespace engine
