#pragma once
// Pointer events of the user interface. A component that implements one of these interfaces and
// sits on a raycast-target graphic, or above one, receives the event from the EventSystem.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    static constexpr int MOUSE = -1;

    int pointerId = MOUSE;           // the finger id of a touch, or MOUSE
    Vec2 position{};                 // screen pixels, origin at the bottom left
    Vec2 pressPosition{};            // where the pointer went down
    SceneObject* pressed = nullptr;  // the object that took the press, if any
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the object that took the press when the pointer is released, wherever it is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Sent once when a pressed pointer leaves the object it went down on.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

// Sent after the up event when the pointer was released on the object it went down on, without
// having left it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
