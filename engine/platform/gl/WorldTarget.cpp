/*
 * Draws the world into an off-screen framebuffer whose colour ends in a texture. Begin notes the
 * framebuffer bound at that moment, remakes the target if its pixel size changed and binds it; the
 * caller draws, then End resolves multisampled storage into the texture and binds the noted
 * framebuffer again. End therefore belongs only after a Begin that returned true. A target the
 * driver refuses is not tried again.
 */
#include "engine/platform/gl/WorldTarget.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace engine {

// Holds the OpenGL entry points and the objects of the current target. The function list is
// expanded twice, once into pointer fields and once into the code that loads them, so a new entry
// needs adding only there.
struct WorldTarget::Impl {
// A table of entry points laid out by hand: the formatter re-wraps it differently on each pass.
// clang-format off
#define HV_GL_TARGET_FUNCTIONS(X)                                                                                          \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers) X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                       \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer) X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                   \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus) \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers) X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                   \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer) X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample) \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer) X(PFNGLGENTEXTURESPROC, GenTextures)                                     \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures) X(PFNGLBINDTEXTUREPROC, BindTexture) X(PFNGLTEXIMAGE2DPROC, TexImage2D)     \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri) X(PFNGLVIEWPORTPROC, Viewport) X(PFNGLGETINTEGERVPROC, GetIntegerv)
// clang-format on
#define HV_GL_DECLARE(type, name) type name = nullptr;
    HV_GL_TARGET_FUNCTIONS(HV_GL_DECLARE)
#undef HV_GL_DECLARE

    GLint screen = 0;   // the framebuffer drawn to before Begin, bound again by End
    GLint samples = 0;  // the screen's: the world is drawn with as many
    int width = 0, height = 0;
    bool broken = false;                      // the driver refused a target once; the world is drawn at full size
    GLuint texture = 0, resolved = 0;         // the texture and the framebuffer that holds it
    GLuint drawn = 0, colour = 0, depth = 0;  // where the world is drawn (the resolved one when not multisampled)

    // GL_SAMPLES describes the framebuffer bound at this moment, so the screen's must be bound
    // when the target is constructed. A missing entry point throws before any OpenGL object is
    // made, so nothing is left to release.
    explicit Impl(Loader loader) {
#define HV_GL_LOAD(type, name)                         \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) throw std::runtime_error("OpenGL has no entry point gl" #name);
        HV_GL_TARGET_FUNCTIONS(HV_GL_LOAD)
#undef HV_GL_LOAD
        GetIntegerv(GL_SAMPLES, &samples);
        GLint most = 0;
        GetIntegerv(GL_MAX_SAMPLES, &most);
        // Kept within what the driver offers: a screen with 8 samples and a limit of 4 gives 4.
        samples = std::clamp(samples, 0, std::max(0, most));
    }

    void Release() {
        // Without multisampling both names are the same framebuffer, which must be deleted once
        // only.
        if (drawn && drawn != resolved) DeleteFramebuffers(1, &drawn);
        if (resolved) DeleteFramebuffers(1, &resolved);
        if (colour) DeleteRenderbuffers(1, &colour);
        if (depth) DeleteRenderbuffers(1, &depth);
        if (texture) DeleteTextures(1, &texture);
        texture = resolved = drawn = colour = depth = 0;
        // A size of 0 matches no request, since Begin asks for at least 1 x 1, so the next Begin
        // makes the target anew.
        width = height = 0;
    }

    GLuint Renderbuffer(GLenum format) {
        GLuint buffer = 0;
        GenRenderbuffers(1, &buffer);
        BindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this is plain storage, so the depth buffer takes the same call either
        // way. The size comes from the fields, which Make must set first.
        RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        BindRenderbuffer(GL_RENDERBUFFER, 0);
        return buffer;
    }

    // Replaces the target with one of w x h. On failure it releases whatever was made, and either
    // way the screen's framebuffer is bound again.
    bool Make(int w, int h) {
        Release();
        width = w;
        height = h;
        GenTextures(1, &texture);
        BindTexture(GL_TEXTURE_2D, texture);
        TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Linear both ways: the stretch is what smooths the larger pixels.
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Without clamping, stretching would blend the opposite border into the picture's edges.
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        BindTexture(GL_TEXTURE_2D, 0);
        GenFramebuffers(1, &resolved);
        BindFramebuffer(GL_FRAMEBUFFER, resolved);
        FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        bool complete = true;
        if (samples > 0) {
            // The status is that of the bound framebuffer, so this one is checked before the
            // multisampled one takes its place.
            complete = CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            GenFramebuffers(1, &drawn);
            BindFramebuffer(GL_FRAMEBUFFER, drawn);
            colour = Renderbuffer(GL_RGBA8);
            FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        } else {
            drawn = resolved;
        }
        // Depth goes to the framebuffer the world is drawn in; when multisampled, the resolved one
        // holds colour alone.
        depth = Renderbuffer(GL_DEPTH_COMPONENT24);
        FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        complete = complete && CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        if (!complete) Release();
        return complete;
    }
};

WorldTarget::WorldTarget(Loader loader) : _impl(std::make_unique<Impl>(loader)) {}

// Deletes OpenGL objects, so the context must still be current here.
WorldTarget::~WorldTarget() { _impl->Release(); }

bool WorldTarget::Begin(int width, int height, float scale) {
    Impl& gl = *_impl;
    if (gl.broken) return false;
    // Read on each call, and before Make, which binds its own framebuffers and then returns to
    // this one.
    gl.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &gl.screen);
    const auto part = [scale](int whole) {
        // Rounded to the nearest pixel: 1080 at 0.5 gives 540, while 3 at 0.1 rounds to 0 and is
        // raised to 1.
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(whole) * scale)));
    };
    const int w = part(width), h = part(height);
    // Compares whole pixels, not the scale, so a small change of scale that rounds to the same
    // size keeps the target.
    if ((w != gl.width || h != gl.height) && !gl.Make(w, h)) {
        gl.broken = true;
        return false;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, gl.drawn);
    gl.Viewport(0, 0, w, h);
    return true;
}

void WorldTarget::End(int width, int height) {
    Impl& gl = *_impl;
    if (gl.drawn != gl.resolved) {
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, gl.drawn);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.resolved);
        // Both rectangles are the same size, as resolving multisampled storage requires; depth is
        // not copied, for only the colour is used later.
        gl.BlitFramebuffer(0, 0, gl.width, gl.height, 0, 0, gl.width, gl.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(gl.screen));
    // The width and height here are the screen's, not those of the smaller target.
    gl.Viewport(0, 0, width, height);
}

// 0 until a Begin has succeeded. A Begin that remakes the target also replaces the texture, so ask
// again each frame rather than keep the name.
std::uint32_t WorldTarget::Texture() const { return _impl->texture; }
int WorldTarget::Width() const { return _impl->width; }
int WorldTarget::Height() const { return _impl->height; }

}  // namespace engine
