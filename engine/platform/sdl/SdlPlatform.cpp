/*
 * Opens the desktop window and carries each frame through it. Open builds in a fixed order: SDL
 * video, window, GL context, drawing kit, renderer; a failure at any of these returns null with a
 * message, and the half-built object cleans up after itself. A frame then runs through PumpEvents,
 * Gather, Render and Present, with pixels read back between the last two. The drawable size in
 * _width and _height ties these together: input positions, batches, drawing and readback all use
 * it, so UpdateScreenSize runs before events are converted.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/gl/DrawingKit.h"
#include "engine/platform/gl/Font.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/Screenshot.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/render/LookLibrary.h"
#include "engine/render/Screen.h"

namespace engine {

// Owns what SDL handed out and gives it back in reverse order: context, window, then the video
// subsystem. Null handles are skipped, so it also cleans up after an Open that stopped halfway.
// The one SDL_QuitSubSystem here pairs with the one SDL_InitSubSystem in Open.
struct SdlPlatform::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool es = false;
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

void* LoadGl(const char* name) { return SDL_GL_GetProcAddress(name); }

// Letters and digits are cast straight from their character codes, so Key must keep those values,
// and F1 to F12 must stay consecutive in it: SDLK_F5 is 4 past SDLK_F1 and becomes Key::F1 + 4. A
// key not listed gives None, which PumpEvents drops.
Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('a' + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>('0' + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back key does what Escape does
        case SDLK_RETURN: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        default: return Key::None;
    }
}

// The attributes are global SDL state read when the context is created, so each try sets all three
// again before creating: 3.3 core for the desktop, 3.0 for ES. On failure `context` is left null,
// ready for the next try.
bool TryContext(SDL_Window* window, bool es, SDL_GLContext& context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    context = SDL_GL_CreateContext(window);
    return context != nullptr;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowSettings& settings, const LookLibrary& looks,
                                               std::string& error) {
    // Touch and mouse are both handled here; SDL must not make one up from the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // On Android the back key comes to the game (as SDLK_AC_BACK) instead of closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Returning here, before a Window exists, keeps its destructor from quitting a subsystem that
    // never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->_window = std::make_unique<Window>();
    Window& w = *platform->_window;
    // SDL may return null for the driver's name, and a std::string must not be assigned from null.
    platform->_driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    platform->_offscreen = platform->_driver == "offscreen" || platform->_driver == "dummy";
    platform->_mouseAsTouch = settings.mouseAsTouch;
    platform->_insets = settings.insets;

    // These must be set before SDL_CreateWindow, which may choose the window's pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
    if (!w.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!TryContext(w.window, false, w.context)) {
        // Kept now because the ES attempt may overwrite SDL's error; if both fail, the desktop
        // reason is the one reported.
        const std::string desktop = SDL_GetError();
        if (!TryContext(w.window, true, w.context)) {
            error = "no OpenGL 3.3 or OpenGL ES 3.0 context: " + desktop;
            return nullptr;
        }
        w.es = true;
    }
    SDL_GL_MakeCurrent(w.window, w.context);
    // An interval of 1 makes the swap wait for the display's refresh; offscreen there is none to
    // wait for.
    SDL_GL_SetSwapInterval(platform->_offscreen ? 0 : 1);

    // The renderer comes last: it needs the context made current above and the atlas already in
    // place. Anything thrown on the way becomes the error text, so callers of Open have just the
    // null result to check.
    try {
        DrawingKit kit = BakeDrawingKit(looks);
        platform->_atlas = std::move(kit.atlas);
        platform->_font = std::move(kit.font);
        platform->_batcher = std::move(kit.batcher);
        platform->_notice = std::move(kit.notice);
        platform->_renderer = std::make_unique<GlRenderer>(&LoadGl, *platform->_atlas, w.es);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    platform->UpdateScreenSize();
    return platform;
}

// The members follow this body in reverse order of declaration, so _window, declared first in the
// class, is destroyed last and takes the context with it.
SdlPlatform::~SdlPlatform() {
    // The renderer's objects belong to the context, so they go first.
    _renderer.reset();
}

std::string SdlPlatform::Description() const { return _renderer->Description() + ", video driver " + _driver; }

void SdlPlatform::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window->window, &w, &h);
    // Falls back to the window's own size if no drawable size is given; the floor of 1 below keeps
    // later sizes and divisions away from zero.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(_window->window, &w, &h);
    _width = w > 0 ? w : 1;
    _height = h > 0 ? h : 1;
    Screen::Size(_width, _height);
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_window->window, &windowW, &windowH);
    // Drawable pixels per window unit. A 540-wide window with a 1080-wide drawable gives 2, so a
    // left inset of 20 becomes 40.
    const float sx = windowW > 0 ? static_cast<float>(_width) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(_height) / static_cast<float>(windowH) : 1.0f;
    Screen::Insets({_insets.top * sy, _insets.right * sx, _insets.bottom * sy, _insets.left * sx});
}

void SdlPlatform::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(_window->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreenSize();
}

bool SdlPlatform::PumpEvents(Input& input) {
    // Asked every frame: not every window system reports a size change as an event.
    UpdateScreenSize();
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window->window, &windowW, &windowH);
    const float sx = static_cast<float>(_width) / static_cast<float>(windowW > 0 ? windowW : 1);
    const float sy = static_cast<float>(_height) / static_cast<float>(windowH > 0 ? windowH : 1);
    // Window coordinates have y down; the engine's screen has its origin at the bottom left.
    auto fromWindow = [&](int x, int y) {
        // With a 540x960 window and a 1080x1920 drawable, the point (100, 200) becomes (200, 1920
        // - 400) = (200, 1520).
        return Vec2{static_cast<float>(x) * sx, static_cast<float>(_height) - static_cast<float>(y) * sy};
    };
    // SDL gives touches as fractions of the window, 0 to 1, so they are multiplied by the drawable
    // size directly and need no window scale.
    auto fromTouch = [&](float x, float y) {
        return Vec2{x * static_cast<float>(_width), (1 - y) * static_cast<float>(_height)};
    };
    // Maps SDL's finger id to a small one by its slot in _fingers, where -1 marks a free slot.
    // Slots are reused but never erased, since erasing would renumber fingers still down: with A
    // as 1 and B as 2, lifting A frees slot 0, and C then becomes 1 while B stays 2. An unknown
    // finger gives -1 unless `add` is set, so a move or lift without a touch down is ignored.
    auto finger = [&](SDL_FingerID id, bool add) {
        auto it = std::find(_fingers.begin(), _fingers.end(), static_cast<std::int64_t>(id));
        if (it == _fingers.end()) {
            if (!add) return -1;
            it = std::find(_fingers.begin(), _fingers.end(), std::int64_t{-1});
            if (it == _fingers.end()) it = _fingers.insert(_fingers.end(), -1);
            *it = static_cast<std::int64_t>(id);
        }
        // The mouse is finger 0; real fingers count from 1.
        return static_cast<int>(it - _fingers.begin()) + 1;
    };
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateScreenSize();
                break;
            case SDL_FINGERDOWN:
                input.Push(InputEvent::Touch(InputEventType::TouchDown, finger(e.tfinger.fingerId, true),
                                             fromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERMOTION:
                if (int id = finger(e.tfinger.fingerId, false); id > 0)
                    input.Push(InputEvent::Touch(InputEventType::TouchMove, id, fromTouch(e.tfinger.x, e.tfinger.y)));
                break;
            case SDL_FINGERUP:
                if (int id = finger(e.tfinger.fingerId, false); id > 0) {
                    input.Push(InputEvent::Touch(InputEventType::TouchUp, id, fromTouch(e.tfinger.x, e.tfinger.y)));
                    // Freed only after the lift is pushed, so that event still carries the
                    // finger's id.
                    _fingers[static_cast<std::size_t>(id - 1)] = -1;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The engine counts left 0, right 1, middle 2, unlike SDL's order; other buttons
                // are dropped.
                const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
                if (button < 0) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const Vec2 p = fromWindow(e.button.x, e.button.y);
                input.Push(InputEvent::Mouse(down ? InputEventType::MouseDown : InputEventType::MouseUp, button, p));
                // Comparing with _mouseTouching keeps the made-up touch in pairs: a second press
                // while touching, or a release without a press, pushes no touch. Motion below uses
                // the same flag, so finger 0 moves only while down.
                if (button == 0 && _mouseAsTouch && down != _mouseTouching) {
                    input.Push(InputEvent::Touch(down ? InputEventType::TouchDown : InputEventType::TouchUp, 0, p));
                    _mouseTouching = down;
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vec2 p = fromWindow(e.motion.x, e.motion.y);
                input.Push(InputEvent::Mouse(InputEventType::MouseMove, 0, p));
                if (_mouseTouching) input.Push(InputEvent::Touch(InputEventType::TouchMove, 0, p));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped, so a held key gives one KeyDown.
                if (e.key.repeat) break;
                const Key key = ToKey(e.key.keysym.sym);
                if (key == Key::None) break;
                if (key == Key::F11 && e.type == SDL_KEYDOWN) ToggleFullscreen();
                input.Push(
                    InputEvent::KeyEvent(e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, key));
                break;
            }
            default: break;
        }
    }
    // A close request does not cut the loop short: the remaining events are still delivered, and
    // the window stays until the platform is destroyed.
    return open;
}

void SdlPlatform::Gather(const std::vector<std::string>& overlay) {
    _batcher->Build(_width, _height);
    if (!overlay.empty()) {
        // Line height is 18 pixels up to a drawable height of 960 and grows in proportion above
        // it: 36 at 1920.
        const float line = 18.0f * std::max(1.0f, static_cast<float>(_height) / 960.0f);
        const float top = static_cast<float>(_height) - 8;
        float widest = 0;
        // An estimate from the byte count, not a measurement of the font: 20 bytes at a line
        // height of 18 count as 198 pixels.
        for (const std::string& text : overlay)
            widest = std::max(widest, static_cast<float>(text.size()) * line * 0.55f);
        // The panel reaches 0.4 of a line below the last row and 0.2 above the first. Three rows
        // at height 960 start at 952 - 18 * 3.4 = 890.8 and span 64.8. It is added before the text
        // it backs.
        _batcher->AddScreenRect(Rect{4, top - line * (static_cast<float>(overlay.size()) + 0.4f), widest + 16,
                                     line * (static_cast<float>(overlay.size()) + 0.6f)},
                                Rgba{0, 0, 0, 0.6f});
        float y = top - line;
        for (const std::string& text : overlay) {
            _batcher->AddScreenText(text, Vec2{12, y + line * 0.2f}, line * 0.9f, Rgba{1, 1, 0.8f, 1});
            y -= line;
        }
    }
}

void SdlPlatform::Render() { _renderer->Draw(*_batcher, _width, _height); }

std::vector<std::uint8_t> SdlPlatform::IconPixels(int size) const {
    std::vector<std::uint8_t> pixels;
    _renderer->ReadPixels(_width, _height, pixels);
    return IconFromFrame(_width, _height, pixels, size);
}

void SdlPlatform::WindowIcon(const std::vector<std::uint8_t>& rgba, int size) {
    // The surface reads through a bare pointer with no length, so the buffer must hold exactly
    // size * size * 4 bytes: 16384 for 64. Testing `size` first keeps a negative value out of the
    // unsigned casts.
    if (size <= 0 || rgba.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4 || !_window ||
        !_window->window)
        return;
    // SDL copies the pixels; it only reads them here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size, size, 32,
                                                              size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(_window->window, surface);
    // Frees just the surface; the pixels still belong to `rgba`.
    SDL_FreeSurface(surface);
}

// Has to run before Present because a swap leaves the back buffer's contents undefined.
bool SdlPlatform::Screenshot(const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> pixels;
    _renderer->ReadPixels(_width, _height, pixels);
    return WritePng(file, _width, _height, pixels, error);
}

void SdlPlatform::Present() {
    SDL_GL_SwapWindow(_window->window);
    // Called only offscreen, where the swap interval of 0 set in Open means the swap does not wait
    // for a display.
    if (_offscreen) _renderer->Bound();
}

}  // namespace engine
