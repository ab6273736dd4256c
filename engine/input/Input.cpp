/*
 * Turns queued events into per-frame touch, mouse and key state. Push only queues; BeginFrame
 * drops last frame's one-frame flags, then offers each event to Apply, which either consumes it or
 * leaves it for the next frame. Events left over go back to the front of the queue, ahead of later
 * pushes. Call BeginFrame once per frame, before the state is read.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Input::Input() {
    _queue.reserve(64);
    _carry.reserve(64);
}

Input& Input::Main() {
    static Input input;
    return input;
}

void Input::Push(const InputEvent& event) { _queue.push_back(event); }

// `_carried` must return to 0 together with the queue, since Pushed skips that many events from
// its front. The mouse position is kept.
void Input::Clear() {
    _queue.clear();
    _carry.clear();
    _carried = 0;
    _touchCount = 0;
    for (int b = 0; b < MOUSE_BUTTONS; ++b) _mouseDown[b] = _mouseHeld[b] = _mouseUp[b] = false;
    _keyDown.fill(false);
    _keyHeld.fill(false);
    _keyUp.fill(false);
}

// Ids are compared only within one kind, so finger 1 and key 1 stay apart. All mouse events count
// as one source whatever the button: a release that waits also holds back later moves, and the
// pointer cannot run ahead of the click.
bool Input::SameSource(const InputEvent& a, const InputEvent& b) {
    auto kind = [](InputEventType t) {
        switch (t) {
            case InputEventType::TouchDown:
            case InputEventType::TouchMove:
            case InputEventType::TouchUp:
            case InputEventType::TouchCancel: return 0;
            case InputEventType::MouseDown:
            case InputEventType::MouseUp:
            case InputEventType::MouseMove: return 1;
            case InputEventType::KeyDown:
            case InputEventType::KeyUp: return 2;
        }
        return 3;
    };
    int ka = kind(a.type), kb = kind(b.type);
    if (ka != kb) return false;
    return ka == 1 || a.id == b.id;
}

int Input::FindTouch(int fingerId) const {
    for (int i = 0; i < _touchCount; ++i)
        if (_touches[static_cast<std::size_t>(i)].fingerId == fingerId) return i;
    return -1;
}

void Input::BeginFrame() {
    // Retire last frame's ended touches and advance the rest.
    int w = 0;
    // Compacts in place: `w` never passes `i`, so no unread touch is overwritten. With three
    // touches and the middle one ended, the third moves from index 2 to 1. An index is thus good
    // for one frame only; `fingerId` identifies a finger across frames.
    for (int i = 0; i < _touchCount; ++i) {
        Touch t = _touches[static_cast<std::size_t>(i)];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        _touches[static_cast<std::size_t>(w++)] = t;
    }
    _touchCount = w;
    for (int b = 0; b < MOUSE_BUTTONS; ++b) _mouseDown[b] = _mouseUp[b] = false;
    _keyDown.fill(false);
    _keyUp.fill(false);

    // An event that cannot apply this frame waits for the next, and so does every later event of
    // the same finger, mouse or key, so each source keeps its order.
    _carry.clear();
    for (const InputEvent& e : _queue) {
        bool blocked = false;
        for (const InputEvent& c : _carry) blocked |= SameSource(c, e);
        // A blocked event must not reach Apply, which would change state out of order. Key down
        // and up pushed together: the down applies now, the up waits here and applies next frame.
        if (blocked || !Apply(e)) _carry.push_back(e);
    }
    // The swap keeps the capacity of both vectors, so steady input needs no new allocation.
    _queue.swap(_carry);
    _carried = _queue.size();
}

// True means the event is used up, also when it is ignored, as for an unknown finger or a button
// out of range. False means try again next frame, so each such return comes before any state is
// changed.
bool Input::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::TouchDown: {
            int i = FindTouch(e.id);
            if (i >= 0) {
                // The same finger again within a frame: wait for the next frame.
                if (_touches[static_cast<std::size_t>(i)].phase == TouchPhase::Ended) return false;
                return true;
            }
            // Fingers beyond MAX_TOUCHES are dropped; their later moves and releases find no touch
            // and are ignored.
            if (_touchCount >= MAX_TOUCHES) return true;
            _touches[static_cast<std::size_t>(_touchCount++)] = Touch{e.id, e.position, {}, TouchPhase::Began};
            return true;
        }
        case InputEventType::TouchMove: {
            int i = FindTouch(e.id);
            if (i < 0) return true;
            Touch& t = _touches[static_cast<std::size_t>(i)];
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
            // Several moves in a frame add up: from x 10 to 14 to 17 gives a delta of 7. A touch
            // that began this frame stays Began, so the press is still reported.
            t.deltaPosition += e.position - t.position;
            t.position = e.position;
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            return true;
        }
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel: {
            int i = FindTouch(e.id);
            if (i < 0) return true;
            Touch& t = _touches[static_cast<std::size_t>(i)];
            if (t.phase == TouchPhase::Began) return false;  // let the press be seen first
            t.deltaPosition += e.position - t.position;
            t.position = e.position;
            t.phase = e.type == InputEventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
        case InputEventType::MouseDown:
            if (!Valid(e.id)) return true;
            if (_mouseUp[e.id]) return false;
            _mousePosition = e.position;
            _mouseDown[e.id] = true;
            _mouseHeld[e.id] = true;
            return true;
        case InputEventType::MouseUp:
            if (!Valid(e.id)) return true;
            if (_mouseDown[e.id]) return false;
            _mousePosition = e.position;
            // Reports a release only if the button was held, so a stray MouseUp leaves no trace.
            _mouseUp[e.id] = _mouseHeld[e.id];
            _mouseHeld[e.id] = false;
            return true;
        case InputEventType::MouseMove: _mousePosition = e.position; return true;
        case InputEventType::KeyDown: {
            // A negative id becomes a huge unsigned value, so the one comparison rejects both ends
            // of the range.
            auto k = static_cast<std::size_t>(e.id);
            if (k >= _keyDown.size()) return true;
            if (_keyUp[k]) return false;
            // A repeated KeyDown for a key already held does not count as a new press.
            if (!_keyHeld[k]) _keyDown[k] = true;
            _keyHeld[k] = true;
            return true;
        }
        case InputEventType::KeyUp: {
            auto k = static_cast<std::size_t>(e.id);
            if (k >= _keyDown.size()) return true;
            if (_keyDown[k]) return false;
            _keyUp[k] = _keyHeld[k];
            _keyHeld[k] = false;
            return true;
        }
    }
    return true;
}

}  // namespace engine
