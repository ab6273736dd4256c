#pragma once
// The window: an SDL2 window with an OpenGL context, its events turned into the engine's input
// queue, and the drawing of each frame (looks, atlas, font, batcher, renderer). The rest of the
// program never sees SDL.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/gl/GlRenderer.h"
#include "engine/render/Screen.h"

namespace engine {

class Input;
class LookLibrary;
class FrameBatcher;

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::string title = "Hatchvale";
    // Pushed as the first touch as well, so a mouse steers like a finger.
    bool mouseAsTouch = true;
    // The edges of the window a phone's notch or home bar would hide, in window coordinates: a
    // desktop window has none, an offscreen run may stand in for a phone.
    ScreenInsets insets{};
};

class SdlPlatform {
public:
    // Opens the window and its context, bakes the atlas from `looks` and the font. Returns
    // nullptr with `error` saying why when there is no display or no OpenGL.
    static std::unique_ptr<SdlPlatform> Open(const WindowSettings& settings, const LookLibrary& looks,
                                             std::string& error);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Whether the video driver draws into memory (offscreen or dummy): frames then need not wait
    // for real time.
    bool Offscreen() const { return _offscreen; }
    const std::string& VideoDriver() const { return _driver; }
    std::string Description() const;
    // One line of start-up remarks (the font in use), empty when there are none.
    const std::string& Notice() const { return _notice; }

    // Moves every pending window event into `input`. Returns false once the window was closed.
    bool PumpEvents(Input& input);
    void ToggleFullscreen();
    // Keeps engine::Screen at the drawable size, with the insets in drawable pixels.
    void UpdateScreenSize();
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Gathers and draws the scene; `overlay` lines are printed at the top left over everything.
    void Draw(const std::vector<std::string>& overlay) {
        Gather(overlay);
        Render();
    }
    // The two halves of Draw, for a measure of each: the scene into batches, then those drawn.
    void Gather(const std::vector<std::string>& overlay);
    void Render();
    // Writes the frame just drawn as a PNG; call after Draw and before Present.
    bool Screenshot(const std::filesystem::path& file, std::string& error);
    // The game's icon cut from the frame just drawn (call after Draw): IconFromFrame.
    std::vector<std::uint8_t> IconPixels(int size) const;
    // The window's icon, `size` pixels a side, RGBA with the top row first.
    void WindowIcon(const std::vector<std::uint8_t>& rgba, int size);
    void Present();

    // Draws the world at `scale` (at most 1) of the window's pixels, stretched; the interface at full size.
    void WorldScale(float scale) { _renderer->WorldScale(scale); }
    const GlFrameStats& LastFrame() const { return _renderer->LastFrame(); }
    FrameBatcher& Batcher() { return *_batcher; }

private:
    SdlPlatform() = default;
    struct Window;
    std::unique_ptr<Window> _window;
    std::unique_ptr<class TextureAtlas> _atlas;
    std::unique_ptr<class Font> _font;
    std::unique_ptr<FrameBatcher> _batcher;
    std::unique_ptr<GlRenderer> _renderer;
    std::string _driver;
    std::string _notice;
    bool _offscreen = false;
    bool _mouseAsTouch = true;
    bool _mouseTouching = false;
    int _width = 0, _height = 0;
    ScreenInsets _insets{};
    std::vector<std::int64_t> _fingers;  // SDL finger ids, by the small id the engine sees
};

}  // namespace engine
