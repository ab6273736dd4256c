#pragma once
// Draws what a FrameBatcher gathered with OpenGL 3.3 core (the shaders also build as OpenGL ES
// 3.0): one program, one atlas texture, one stream buffer per pass, so a frame is a handful of
// draw calls. Needs a current context for its whole life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FrameBatcher;
class TextureAtlas;

struct GlFrameStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
};

class GlRenderer {
public:
    // `loader` finds an OpenGL entry point by name (the window's GetProcAddress). Throws
    // std::runtime_error saying what failed (a missing entry point, a shader that does not build).
    using Loader = void* (*)(const char* name);
    GlRenderer(Loader loader, const TextureAtlas& atlas, bool es);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const FrameBatcher& frame, int width, int height);
    // Below 1, the world is drawn at that fraction of the screen's pixels each way and stretched
    // over the screen, while the interface is still drawn at full size (a slow device's frame).
    void WorldScale(float scale) { _worldScale = scale; }
    float WorldScale() const { return _worldScale; }
    // Waits until everything drawn so far is done, so a measured frame includes the drawing.
    void Finish() const;
    // Call once a frame after presenting where presenting does not pace the driver (an offscreen
    // surface, whose swap does nothing): waits until the frame before is drawn, so at most one
    // frame of commands and their discarded stream buffers is ever queued. Without it a software
    // driver keeps every frame's buffers until something flushes, and memory grows without end.
    void Bound();
    const GlFrameStats& LastFrame() const { return _stats; }
    // The frame just drawn (before presenting), RGBA with the top row first.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const;
    // "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe"
    std::string Description() const;

    // The shader sources for either dialect, for tests that check they are well formed.
    static std::string VertexSource(bool es);
    static std::string FragmentSource(bool es);

private:
    // Draws the lowered world's texture over the whole screen.
    void StretchWorld(int width, int height);
    struct Impl;
    std::unique_ptr<Impl> _impl;
    GlFrameStats _stats;
    float _worldScale = 1;
};

}  // namespace engine
