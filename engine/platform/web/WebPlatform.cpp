#include "engine/platform/web/WebPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include "engine/platform/gl/DrawingKit.h"
#include "engine/platform/gl/Font.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/platform/web/WebClock.h"
#include "engine/render/LookLibrary.h"
#include "engine/render/Screen.h"

// The JavaScript inside EM_JS and EM_ASM is not C++, and the formatter breaks it ("===" into
// "== ="): this file keeps its hand layout.
// clang-format off
// One side of the page's safe area (0 top, 1 right, 2 bottom, 3 left) in CSS pixels, as the page's
// probe element measures CSS env(safe-area-inset-*); 0 without the probe.
EM_JS(double, hv_safe_area_inset, (int side), {
    var probe = document.getElementById('safe-area');
    if (!probe) return 0;
    var name = (['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'])[side];
    return parseFloat(getComputedStyle(probe)[name]) || 0;
});

namespace engine {

namespace {

using Pending = WebPlatform::Pending;

void* LoadGl(const char* name) { return emscripten_webgl_get_proc_address(name); }

// The canvas's size in CSS pixels and the ratio to its drawing buffer.
struct CanvasScale {
    double cssWidth = 1, cssHeight = 1;
    int width = 1, height = 1;
};

// A canvas that is not laid out can report a CSS size of zero; 1 is used then, since ToScreen
// divides by it.
CanvasScale ReadScale() {
    CanvasScale s;
    emscripten_get_element_css_size(WebPlatform::CANVAS, &s.cssWidth, &s.cssHeight);
    emscripten_get_canvas_element_size(WebPlatform::CANVAS, &s.width, &s.height);
    if (s.cssWidth <= 0) s.cssWidth = 1;
    if (s.cssHeight <= 0) s.cssHeight = 1;
    return s;
}

// A point given in CSS pixels from the canvas's top left, in drawing-buffer pixels from its
// bottom left.
Vec2 ToScreen(long x, long y) {
    const CanvasScale s = ReadScale();
    // With a canvas of 400x800 CSS pixels and a buffer of 800x1600 both factors are 2, and the
    // point (100, 200) becomes (200, 1600 - 400) = (200, 1200).
    const double sx = s.width / s.cssWidth, sy = s.height / s.cssHeight;
    return Vec2{static_cast<float>(static_cast<double>(x) * sx), static_cast<float>(s.height - static_cast<double>(y) * sy)};
}

// Gives a browser touch a small id, counted from 1 because 0 is the mouse. The id is the touch's
// place in `fingers` plus one and holds until OnTouch sets that place to -1; free places are
// reused before the list grows. With `add` false an unknown touch gives -1 and nothing is stored.
int FingerOf(Pending& p, long id, bool add) {
    auto it = std::find(p.fingers.begin(), p.fingers.end(), id);
    if (it == p.fingers.end()) {
        if (!add) return -1;
        it = std::find(p.fingers.begin(), p.fingers.end(), -1L);
        if (it == p.fingers.end()) it = p.fingers.insert(p.fingers.end(), -1L);
        *it = id;
    }
    return static_cast<int>(it - p.fingers.begin()) + 1;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    Pending& p = *static_cast<Pending*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The browser lists the fingers that merely rest on the page too; without this they would
        // be sent again with each event of another finger.
        if (!t.isChanged) continue;
        const Vec2 at = ToScreen(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            p.events.push_back(InputEvent::Touch(InputEventType::TouchDown, FingerOf(p, t.identifier, true), at));
            continue;
        }
        const int id = FingerOf(p, t.identifier, false);
        // A touch whose start was not seen here has no id, so its moves and its end are ignored.
        if (id < 0) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            p.events.push_back(InputEvent::Touch(InputEventType::TouchMove, id, at));
        } else {
            const bool cancel = type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
            p.events.push_back(InputEvent::Touch(cancel ? InputEventType::TouchCancel : InputEventType::TouchUp, id, at));
            // Ended and cancelled touches both free their place, after the event with their id is
            // stored.
            p.fingers[static_cast<std::size_t>(id - 1)] = -1;
        }
    }
    // Handled here: the page neither scrolls nor makes up mouse events from the touches.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    Pending& p = *static_cast<Pending*>(data);
    const Vec2 at = ToScreen(e->targetX, e->targetY);
    // Browsers number the buttons left 0, middle 1, right 2; the engine has right as 1 and middle
    // as 2, so those two swap.
    const int button = e->button == 0 ? 0 : e->button == 2 ? 1 : e->button == 1 ? 2 : -1;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (button < 0) return EM_FALSE;
            p.events.push_back(InputEvent::Mouse(InputEventType::MouseDown, button, at));
            // The left button also acts as finger 0. The flag allows one TouchDown until the
            // matching TouchUp, even if the browser reports two presses in a row.
            if (button == 0 && !p.mouseTouching) {
                p.events.push_back(InputEvent::Touch(InputEventType::TouchDown, 0, at));
                p.mouseTouching = true;
            }
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            // Leaving the canvas lifts the finger, or it would stay down with no way up.
            if (type == EMSCRIPTEN_EVENT_MOUSEUP && button >= 0) p.events.push_back(InputEvent::Mouse(InputEventType::MouseUp, button, at));
            // On leaving, the button field does not matter: a finger that is down is lifted
            // whichever button the event names. No MouseUp is sent in that case, only the TouchUp.
            if ((button == 0 || type == EMSCRIPTEN_EVENT_MOUSELEAVE) && p.mouseTouching) {
                p.events.push_back(InputEvent::Touch(InputEventType::TouchUp, 0, at));
                p.mouseTouching = false;
            }
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            p.events.push_back(InputEvent::Mouse(InputEventType::MouseMove, 0, at));
            if (p.mouseTouching) p.events.push_back(InputEvent::Touch(InputEventType::TouchMove, 0, at));
            return EM_TRUE;
        default: return EM_FALSE;
    }
}

// Works on the browser's key text, which depends on Shift. Capitals are folded to small letters,
// so a key pressed as "A" and released as "a", with Shift let go in between, is the same Key both
// times. Letters and digits rely on Key using their character codes.
Key ToKey(const char* key) {
    const std::size_t n = std::strlen(key);
    if (n == 1) {
        const char c = key[0];
        if (c >= 'a' && c <= 'z') return static_cast<Key>(c);
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(c - 'A' + 'a');
        if (c >= '0' && c <= '9') return static_cast<Key>(c);
        if (c == ' ') return Key::Space;
        if (c == '-') return Key::Minus;
        if (c == '=') return Key::Equals;
        return Key::None;
    }
    // "F5" gives 5 and so Key::F1 + 4. "F13" passes the length test but not the range, then finds
    // no name below and ends as Key::None.
    if (key[0] == 'F' && n <= 3) {
        const int f = std::atoi(key + 1);
        if (f >= 1 && f <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    struct Named { const char* name; Key key; };
    // The browser uses one name for both Shift keys and one for both Control keys, so either side
    // is reported as the left one.
    static constexpr Named NAMED[] = {{"Escape", Key::Escape}, {"Enter", Key::Return}, {"Backspace", Key::Backspace},
                                      {"Tab", Key::Tab}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
                                      {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down}, {"Shift", Key::LeftShift},
                                      {"Control", Key::LeftControl}};
    for (const Named& k : NAMED)
        if (std::strcmp(key, k.name) == 0) return k.key;
    return Key::None;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<Pending*>(data)->resized = true;
    return EM_FALSE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    // Repeats of a held key are dropped, so a press gives one KeyDown.
    if (e->repeat) return EM_FALSE;
    const Key key = ToKey(e->key);
    if (key == Key::None) return EM_FALSE;
    static_cast<Pending*>(data)->events.push_back(
        InputEvent::KeyEvent(type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, key));
    // F1 is the game's overlay, not the browser's help; every other key keeps its browser meaning.
    return key == Key::F1 ? EM_TRUE : EM_FALSE;
}

void Frame(void* arg) { (*static_cast<std::function<void(double)>*>(arg))(WebClock().Seconds()); }

}  // namespace

std::unique_ptr<WebPlatform> WebPlatform::Open(const LookLibrary& looks, std::string& error) {
    std::unique_ptr<WebPlatform> platform(new WebPlatform());
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CANVAS, &attributes);
    if (context <= 0) {
        error = "this browser gives the page no WebGL 2 context";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    platform->_context = static_cast<int>(context);
    try {
        DrawingKit kit = BakeDrawingKit(looks);
        platform->_atlas = std::move(kit.atlas);
        platform->_font = std::move(kit.font);
        platform->_batcher = std::move(kit.batcher);
        platform->_notice = std::move(kit.notice);
        platform->_renderer = std::make_unique<GlRenderer>(&LoadGl, *platform->_atlas, true);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    Pending* pending = &platform->_pending;
    emscripten_set_touchstart_callback(CANVAS, pending, EM_TRUE, &OnTouch);
    emscripten_set_touchmove_callback(CANVAS, pending, EM_TRUE, &OnTouch);
    emscripten_set_touchend_callback(CANVAS, pending, EM_TRUE, &OnTouch);
    emscripten_set_touchcancel_callback(CANVAS, pending, EM_TRUE, &OnTouch);
    emscripten_set_mousedown_callback(CANVAS, pending, EM_TRUE, &OnMouse);
    emscripten_set_mouseup_callback(CANVAS, pending, EM_TRUE, &OnMouse);
    emscripten_set_mousemove_callback(CANVAS, pending, EM_TRUE, &OnMouse);
    emscripten_set_mouseleave_callback(CANVAS, pending, EM_TRUE, &OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, pending, EM_TRUE, &OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, pending, EM_TRUE, &OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, pending, EM_TRUE, &OnResize);
    platform->UpdateScreenSize();
    return platform;
}

// Listeners go first, so no callback can write into _pending once it is gone. The renderer goes
// before the context in which its objects live.
WebPlatform::~WebPlatform() {
    emscripten_html5_remove_all_event_listeners();
    _renderer.reset();
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

std::string WebPlatform::Description() const { return _renderer->Description() + ", in the browser"; }

void WebPlatform::UpdateScreenSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
    double ratio = std::min(emscripten_get_device_pixel_ratio(), _maxRatio);
    const double area = std::max(1.0, cssWidth * cssHeight);
    ratio = std::min(ratio, std::sqrt(_pixelBudget / area));
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width != _width || height != _height) {
        emscripten_set_canvas_element_size(CANVAS, width, height);
        _width = width;
        _height = height;
        // The page measures the safe area (CSS env(safe-area-inset-*)) on an element of its own;
        // it changes only as the page is resized or turned, so it is read then, in CSS pixels.
        const auto side = [ratio](int which) { return static_cast<float>(ratio * hv_safe_area_inset(which)); };
        Screen::Insets({side(0), side(1), side(2), side(3)});
    }
    Screen::Size(_width, _height);
}

void WebPlatform::SetResolution(double maxRatio, double pixelBudget, double scale) {
    _maxRatio = maxRatio;
    _pixelBudget = pixelBudget;
    // The canvas (and with it the interface) keeps its pixels; only the world is drawn smaller.
    _renderer->WorldScale(static_cast<float>(scale));
    UpdateScreenSize();
}

bool WebPlatform::PumpEvents(Input& input) {
    // Reading the canvas's size makes the browser lay the page out, dearer than a step of the
    // game: it is read after a resize (or a turn) and otherwise every SIZE_CHECK_FRAMES, which
    // also catches a move to a screen of another pixel ratio.
    if (_pending.resized || ++_sinceSizeCheck >= SIZE_CHECK_FRAMES) {
        _pending.resized = false;
        _sinceSizeCheck = 0;
        UpdateScreenSize();
    }
    for (const InputEvent& e : _pending.events) input.Push(e);
    _pending.events.clear();
    return true;
}

void WebPlatform::Draw(const std::vector<std::string>& overlay) {
    _batcher->Build(_width, _height);
    if (!overlay.empty()) {
        const float line = 18.0f * std::max(1.0f, static_cast<float>(_height) / 960.0f);
        float y = static_cast<float>(_height) - 8 - line;
        for (const std::string& text : overlay) {
            _batcher->AddScreenText(text, Vec2{12, y + line * 0.2f}, line * 0.9f, Rgba{1, 1, 0.8f, 1});
            y -= line;
        }
    }
    _renderer->Draw(*_batcher, _width, _height);
}

void WebPlatform::Present() {
    if (_finish) _renderer->Finish();
    if (!_drawn) {
        _drawn = true;
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    }
}

void WebPlatform::RunFrames(std::function<void(double nowSeconds)> frame) {
    // Lives as long as the page: the loop never ends while it is open.
    auto* loop = new std::function<void(double)>(std::move(frame));
    emscripten_set_main_loop_arg(&Frame, loop, 0, EM_FALSE);
}

}  // namespace engine
// clang-format on
