#pragma once
// Input is a queue of events that the back end, a test or the autoplayer pushes in before a
// frame; BeginFrame turns the queue into the per-frame state that the game reads. Screen
// positions are in pixels with the origin at the bottom left.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key : std::uint16_t {
    None = 0,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0 = '0',
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space = ' ',
    Escape = 27,
    Return = 13,
    Backspace = 8,
    Tab = 9,
    Minus = '-',
    Equals = '=',
    Left = 256,
    Right,
    Up,
    Down,
    F1 = 300,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift = 400,
    RightShift,
    LeftControl,
    RightControl,
    Count = 512
};

enum class InputEventType : std::uint8_t {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp
};

struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    int id = 0;  // finger id, mouse button (0 primary) or key
    Vec2 position{};

    static InputEvent Touch(InputEventType t, int finger, Vec2 p) { return {t, finger, p}; }
    static InputEvent Mouse(InputEventType t, int button, Vec2 p) { return {t, button, p}; }
    static InputEvent KeyEvent(InputEventType t, Key k) { return {t, static_cast<int>(k), {}}; }
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int MAX_TOUCHES = 10;
    static constexpr int MOUSE_BUTTONS = 3;

    Input();
    static Input& Main();

    void Push(const InputEvent& event);
    // Applies queued events. A finger or button that would both begin and end within one frame
    // ends in the next frame instead, so every phase is seen at least once.
    void BeginFrame();
    void Clear();

    int TouchCount() const { return _touchCount; }
    const Touch& GetTouch(int index) const { return _touches[static_cast<std::size_t>(index)]; }

    bool GetMouseButtonDown(int button) const { return Valid(button) && _mouseDown[button]; }
    bool GetMouseButton(int button) const { return Valid(button) && _mouseHeld[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && _mouseUp[button]; }
    Vec2 MousePosition() const { return _mousePosition; }

    bool GetKeyDown(Key key) const { return Bit(_keyDown, key); }
    bool GetKey(Key key) const { return Bit(_keyHeld, key); }
    bool GetKeyUp(Key key) const { return Bit(_keyUp, key); }

    std::size_t Pending() const { return _queue.size(); }
    // The events pushed since the last BeginFrame, in order, without those carried over from it:
    // what a recording of the run must keep to play the frame again.
    std::span<const InputEvent> Pushed() const { return std::span<const InputEvent>(_queue).subspan(_carried); }

private:
    static bool Valid(int b) { return b >= 0 && b < MOUSE_BUTTONS; }
    static bool Bit(const std::array<bool, static_cast<std::size_t>(Key::Count)>& bits, Key k) {
        auto i = static_cast<std::size_t>(k);
        return i < bits.size() && bits[i];
    }
    int FindTouch(int fingerId) const;
    static bool SameSource(const InputEvent& a, const InputEvent& b);
    bool Apply(const InputEvent& e);

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _carry;
    std::size_t _carried = 0;  // how many of the queue's first events the last frame carried over
    std::array<Touch, MAX_TOUCHES> _touches{};
    int _touchCount = 0;
    bool _mouseDown[MOUSE_BUTTONS] = {};
    bool _mouseHeld[MOUSE_BUTTONS] = {};
    bool _mouseUp[MOUSE_BUTTONS] = {};
    Vec2 _mousePosition{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> _keyDown{}, _keyHeld{}, _keyUp{};
};

}  // namespace engine
