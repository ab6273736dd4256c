#pragma once
// Where the world is drawn when a slow device sheds pixels: a framebuffer of its own, a fraction
// of the screen's size, whose colour ends in a texture that the renderer stretches over the
// screen before it draws the interface at full size. Text and icons stay sharp while the 3D
// scene costs a quarter of the fill at half scale.
//
// Where the screen itself is multisampled (a browser canvas with antialiasing), the world is
// drawn into multisampled storage of the same sample count and resolved into the texture, so a
// lowered world keeps its smooth edges. Needs a current context for its whole life.
#include <cstdint>
#include <memory>

namespace engine {

class WorldTarget {
public:
    using Loader = void* (*)(const char* name);
    // Throws std::runtime_error naming an OpenGL entry point that is missing.
    explicit WorldTarget(Loader loader);
    ~WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;

    // Makes the target `scale` of `width` x `height` (at least a pixel each way), binds it and
    // sets the viewport to it. False, with the screen's framebuffer left bound, when the driver
    // cannot make such a target: the world is then drawn at full size.
    bool Begin(int width, int height, float scale);
    // Resolves what was drawn into the texture and binds the screen's framebuffer again, with
    // the viewport over the whole screen.
    void End(int width, int height);
    // The texture holding the last world drawn, bottom row first.
    std::uint32_t Texture() const;
    int Width() const;
    int Height() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
