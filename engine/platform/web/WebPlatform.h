#pragma once
// The browser back end: the page's canvas with a WebGL 2 context, its touch, mouse and key
// events turned into the engine's input queue, and the frame loop on the browser's animation
// frames. The drawing itself is the OpenGL code both back ends share (platform/gl); only the
// window, the events and the loop are the browser's.
//
// The canvas fills what the page gives it (a portrait column, see index.html) at the device's
// pixel ratio, within the cap and scale of SetResolution, and is resized with the page; touches are in canvas pixels
// with the origin at the bottom left, fingers count from 1 and the mouse is finger 0, as on the desktop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/gl/GlRenderer.h"

namespace engine {

class LookLibrary;
class FrameBatcher;

class WebPlatform {
public:
    // The CSS selector of the canvas the page provides.
    static constexpr const char* CANVAS = "#canvas";

    // Makes the WebGL 2 context on the page's canvas, bakes the atlas from `looks` and the font,
    // and starts listening to the canvas's events. Returns nullptr with `error` saying why.
    static std::unique_ptr<WebPlatform> Open(const LookLibrary& looks, std::string& error);
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    std::string Description() const;
    const std::string& Notice() const { return _notice; }

    // Moves the events that arrived since the last call into `input` and keeps engine::Screen at
    // the canvas's size in pixels. Always true: a page is closed by the browser, never by the game.
    bool PumpEvents(Input& input);
    // The drawing buffer's pixels per CSS pixel: the device's ratio, at most `maxRatio` and what
    // keeps the buffer within `pixelBudget` pixels; the page stretches the buffer over the canvas.
    // The world is drawn at `scale` of that each way and stretched over the buffer, under an
    // interface drawn at the buffer's full size, so text and icons stay sharp.
    void SetResolution(double maxRatio, double pixelBudget, double scale);
    int Width() const { return _width; }
    int Height() const { return _height; }
    float WorldScale() const { return _renderer->WorldScale(); }

    // Gathers and draws the scene; `overlay` lines go at the top left.
    void Draw(const std::vector<std::string>& overlay);
    // The browser shows the canvas once the animation frame returns; with FinishFrames, this
    // first waits for the drawing to be done (for measuring what a frame costs).
    void Present();
    void FinishFrames(bool finish) { _finish = finish; }
    const GlFrameStats& LastFrame() const { return _renderer->LastFrame(); }

    // Calls `frame` with the page's clock (WebClock) on every animation frame, from now on, for as
    // long as the page lives. Returns at once; the browser drives the loop.
    static void RunFrames(std::function<void(double nowSeconds)> frame);

    // Queued browser events, filled by the event callbacks between frames.
    struct Pending {
        std::vector<InputEvent> events;
        std::vector<long> fingers;  // browser touch ids, by the small id the engine sees (minus one)
        bool mouseTouching = false;
        bool resized = false;  // the window changed size since the canvas's size was read
    };

private:
    WebPlatform() = default;
    void UpdateScreenSize();

    int _context = 0;
    std::unique_ptr<class TextureAtlas> _atlas;
    std::unique_ptr<class Font> _font;
    std::unique_ptr<FrameBatcher> _batcher;
    std::unique_ptr<GlRenderer> _renderer;
    std::string _notice;
    int _width = 1, _height = 1;
    static constexpr int SIZE_CHECK_FRAMES = 30;
    int _sinceSizeCheck = 0;
    double _maxRatio = 2.0, _pixelBudget = 1.2e6;
    bool _drawn = false;  // the page is told once when the first frame is on the canvas
    bool _finish = false;
    Pending _pending;
};

}  // namespace engine
