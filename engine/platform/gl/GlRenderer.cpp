/*
 * Sets up and tears down the OpenGL objects a GlRenderer draws with, reads finished pixels back
 * and keeps the driver from running ahead. The constructor links the one program, looks up its
 * uniforms, uploads the atlas and makes the stream buffers; the destructor deletes what _impl
 * holds. After each presented frame Bound waits on the fence left by its previous call, or falls
 * back to Finish where fences are not available. All of it goes through the entry points in _impl
 * and needs the same context current.
 */
#include "engine/platform/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/gl/GlRendererState.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/platform/gl/WindShader.h"

namespace engine {

GlRenderer::GlRenderer(Loader loader, const TextureAtlas& atlas, bool es) : _impl(std::make_unique<Impl>(loader)) {
    Impl& gl = *_impl;
    const GLuint vertex = gl.Compile(GL_VERTEX_SHADER, VertexSource(es));
    const GLuint fragment = gl.Compile(GL_FRAGMENT_SHADER, FragmentSource(es));
    gl.program = gl.CreateProgram();
    gl.AttachShader(gl.program, vertex);
    gl.AttachShader(gl.program, fragment);
    gl.LinkProgram(gl.program);
    // An attached shader is only marked for deletion here; OpenGL frees it once the program is
    // deleted too.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint linked = 0;
    gl.GetProgramiv(gl.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        gl.GetProgramInfoLog(gl.program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("the shaders do not link: ") + log);
    }
    // Locations are fixed by linking, so one lookup serves every frame. A uniform the linker
    // dropped gives -1, which glUniform calls silently ignore.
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
    // Uniform1i writes to the program in use, so UseProgram has to come first.
    gl.Uniform1i(gl.atlasUniform, 0);
    gl.GenTextures(1, &gl.texture);
    gl.BindTexture(GL_TEXTURE_2D, gl.texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Size(), atlas.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  atlas.Pixels().data());
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps: without this
    // line the texture would be incomplete and not sample properly.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    for (int i = 0; i < Impl::STREAMS; ++i) gl.MakeStream(gl.arrays[i], gl.buffers[i]);
    // Unbinding keeps later attribute calls from altering the last stream's vertex array.
    gl.BindVertexArray(0);
}

// The body runs before _impl is destroyed, so the entry points can still be called.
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
void GlRenderer::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
    const Impl& gl = *_impl;
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomFirst(row * static_cast<std::size_t>(height));
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    rgba.resize(bottomFirst.size());
    // OpenGL returns the bottom row first, so rows are copied in reverse: with height 3, output
    // row 0 comes from row 2 and row 2 from row 0.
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
    // The wait comes before the new fence replaces the old: on the third call it waits for the
    // second call's fence, leaving only the third frame outstanding.
    gl.Await(gl.queued);
    gl.queued = gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without a flush the fence, and the frame before it, might never reach the driver's queue.
    gl.Flush();
}

std::string GlRenderer::Description() const {
    const Impl& gl = *_impl;
    auto text = [&](GLenum name) {
        const GLubyte* s = gl.GetString(name);
        // glGetString returns null on an error, and a std::string must not be built from null.
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + text(GL_VERSION) + " / " + text(GL_RENDERER);
}

}  // namespace engine
