#pragma once
// Turns the pointer into user-interface events. Each frame it reads engine::Input (the first
// touch, or the primary mouse button when no finger is down), hit-tests the raycast targets of the
// visible canvases, top-most first, and sends pointer down, up, exit and click to the handlers of
// the object that took the press: the nearest object, from the hit graphic up to its canvas, that
// carries an enabled handler.
//
// One pointer at a time: while a press is held, other fingers are not user-interface presses.
// A frame with no pointer activity costs nothing; while a press on an element is held, one hit test
// a frame watches for the pointer leaving it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Component {
public:
    // The last enabled event system, or null.
    static EventSystem* Current() { return _current; }

    // The top-most raycast target under a screen point, or null.
    SceneObject* Raycast(Vec2 screenPoint) const;
    bool IsPointerOverUI(Vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    // The first pointer: the first touch, else the mouse.
    bool IsPointerOverUI() const;

    // The object that took the press being held, or null.
    SceneObject* Pressed() const { return _pressed.Get(); }
    bool PointerHeld() const { return _holding; }

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Event { Down, Up, Exit, Click };

    void Press(Vec2 position, int pointerId);
    // Sends the exit the first time the pointer is no longer on the pressed object.
    void Track(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    bool PressedAlive() const;
    bool Over(const SceneObject& target, Vec2 position) const;
    void Send(Event event, SceneObject& target);
    static bool HasHandler(const SceneObject& object);
    static bool Hit(SceneObject& object, Vec2 point, SceneObject*& top);

    static inline EventSystem* _current = nullptr;

    Ref<SceneObject> _pressed;
    PointerEventData _data;
    std::vector<Component*> _handlers;  // reused by every dispatch
    bool _holding = false;
    bool _exited = false;
};

}  // namespace engine
