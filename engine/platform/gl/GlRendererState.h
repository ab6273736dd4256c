#pragma once
// What a GlRenderer holds: the OpenGL entry points it calls, its program's uniforms, and the
// buffers on the driver's side (the per-frame streams, the static batches, the uploaded meshes).
// Private to the renderer's own files.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// The browser offers WebGL 2 (OpenGL ES 3.0) through Emscripten's headers; a desktop has the
// core profile. Both declare the same entry-point types, which is all these files use.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/platform/gl/WindShader.h"
#include "engine/platform/gl/WorldTarget.h"

namespace engine {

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

}  // namespace engine
