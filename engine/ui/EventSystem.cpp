/*
 * Follows one pointer from press to release and sends each step to the object that took the press.
 * Update reads the input and calls Press, Track, Release or Cancel; these keep the state in
 * _holding, _exited, _pressed and _data, and Send delivers the events. Raycast and Hit find what
 * lies under a point, both for choosing the target and for noticing that the pointer has left it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool Handles(const Component& c) {
    return dynamic_cast<const IPointerDownHandler*>(&c) || dynamic_cast<const IPointerUpHandler*>(&c) ||
           dynamic_cast<const IPointerExitHandler*>(&c) || dynamic_cast<const IPointerClickHandler*>(&c);
}

bool IsRootCanvasObject(const SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

}  // namespace

void EventSystem::OnEnable() {
    _current = this;
    _handlers.reserve(16);
}

// Drops a held press without sending up or exit. Another system that was enabled later stays the
// current one.
void EventSystem::OnDisable() {
    if (_current == this) _current = nullptr;
    _holding = false;
    _pressed = nullptr;
}

// Walks the whole subtree in draw order and overwrites `top` at each hit, so the last one drawn
// wins. Children are tested even when the point misses their parent, since they may reach outside
// its rectangle.
bool EventSystem::Hit(SceneObject& object, Vec2 point, SceneObject*& top) {
    if (!object.ActiveInHierarchy()) return false;
    // A nested canvas that is disabled or not shown takes its whole subtree out of the test.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && (!nested->Enabled() || !nested->Shown()))
        return false;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) continue;
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect && rect->Contains(point)) top = &object;
        // Graphics on one object share its rectangle, so the first that can be hit settles it.
        break;
    }
    // Children are drawn over their parent and later siblings over earlier ones.
    for (Transform* child : object.GetTransform().Children()) Hit(child->Object(), point, top);
    return top != nullptr;
}

SceneObject* EventSystem::Raycast(Vec2 screenPoint) const {
    SceneObject* top = nullptr;
    const Scene* scene = &GetScene();
    // Bottom canvas first: a hit on a later one covers an earlier hit.
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        // Nested canvases are skipped here because Hit reaches them through their root's tree.
        if (&canvas->GetScene() != scene || !canvas->Shown() || !canvas->IsActiveAndEnabled() || !canvas->IsRoot())
            continue;
        Hit(canvas->Object(), screenPoint, top);
    }
    return top;
}

bool EventSystem::IsPointerOverUI() const {
    const Input& input = Input::Main();
    if (input.TouchCount() > 0) return IsPointerOverUI(input.GetTouch(0).position);
    return IsPointerOverUI(input.MousePosition());
}

bool EventSystem::HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled() && Handles(*component)) return true;
    return false;
}

void EventSystem::Update() {
    const Input& input = Input::Main();
    if (_holding) {
        if (_data.pointerId == PointerEventData::MOUSE) {
            const Vec2 position = input.MousePosition();
            if (input.GetMouseButton(0))
                Track(position);
            else
                Release(position);
        } else {
            int index = -1;
            for (int i = 0; i < input.TouchCount(); ++i)
                if (input.GetTouch(i).fingerId == _data.pointerId) index = i;
            // The finger is gone from the list without an ended phase having been seen, so the
            // press ends at the last position known.
            if (index < 0) {
                Release(_data.position);
            } else {
                const Touch& touch = input.GetTouch(index);
                if (touch.phase == TouchPhase::Ended)
                    Release(touch.position);
                else if (touch.phase == TouchPhase::Canceled)
                    Cancel();
                else
                    Track(touch.position);
            }
        }
    }
    // Tested again rather than as an else: a press released above leaves room for a new one in the
    // same frame.
    if (!_holding) {
        // Mouse events that a platform synthesises from touches must not press twice.
        if (input.TouchCount() > 0) {
            const Touch& touch = input.GetTouch(0);
            if (touch.phase == TouchPhase::Began) Press(touch.position, touch.fingerId);
        } else if (input.GetMouseButtonDown(0)) {
            Press(input.MousePosition(), PointerEventData::MOUSE);
        }
    }
}

// A press that finds no handler still counts as held, with a null target, so sliding onto a button
// afterwards doesn't press it.
void EventSystem::Press(Vec2 position, int pointerId) {
    _holding = true;
    _exited = false;
    _data = PointerEventData{pointerId, position, position, nullptr};
    SceneObject* target = Raycast(position);
    // The root canvas's own handlers are checked before the walk stops there; nothing above it can
    // take the press.
    while (target && !HasHandler(*target)) {
        if (IsRootCanvasObject(*target)) {
            target = nullptr;
            break;
        }
        target = target->Parent();
    }
    _pressed = target;
    _data.pressed = target;
    if (target) Send(Event::Down, *target);
}

// Asked again before each event, because the object may have been destroyed or deactivated since
// the press, even by the handler called just before.
bool EventSystem::PressedAlive() const {
    const SceneObject* pressed = _pressed.Get();
    return pressed && pressed->ActiveInHierarchy();
}

// A hit on a descendant of the target counts as being on it, such as a label on its button.
// Another element drawn over the target counts as having left.
bool EventSystem::Over(const SceneObject& target, Vec2 position) const {
    for (const SceneObject* o = Raycast(position); o; o = o->Parent())
        if (o == &target) return true;
    return false;
}

// Once the exit is sent, the hit test stops for the rest of the press; coming back doesn't undo
// it, and Release then sends no click.
void EventSystem::Track(Vec2 position) {
    _data.position = position;
    if (_exited || !PressedAlive()) return;
    if (!Over(*_pressed.Get(), position)) {
        _exited = true;
        Send(Event::Exit, *_pressed.Get());
    }
}

void EventSystem::Release(Vec2 position) {
    // A pointer that left and was released within one frame has still left first.
    Track(position);
    // Cleared before the handlers run, so they see PointerHeld() as false, while Pressed() still
    // names the target until up and click are sent.
    _holding = false;
    if (PressedAlive()) Send(Event::Up, *_pressed.Get());
    if (!_exited && PressedAlive()) Send(Event::Click, *_pressed.Get());
    _pressed = nullptr;
    _data.pressed = nullptr;
}

void EventSystem::Cancel() {
    // The system took the touch away: the press ends as if the pointer had left, never as a click.
    if (!_exited && PressedAlive()) {
        _exited = true;
        Send(Event::Exit, *_pressed.Get());
    }
    _holding = false;
    if (PressedAlive()) Send(Event::Up, *_pressed.Get());
    _pressed = nullptr;
    _data.pressed = nullptr;
}

// Sends to every enabled handler on the target alone; its parents were considered only when Press
// chose it.
void EventSystem::Send(Event event, SceneObject& target) {
    // Collected first: a handler may add components to the object it is called on.
    _handlers.clear();
    for (const auto& component : target.Components())
        if (component->IsActiveAndEnabled() && Handles(*component)) _handlers.push_back(component.get());
    // One copy for the whole dispatch, so all handlers of an event get the same values.
    const PointerEventData data = _data;
    for (Component* component : _handlers) {
        if (!component->IsActiveAndEnabled()) continue;  // an earlier handler turned it off
        switch (event) {
            case Event::Down:
                if (auto* h = dynamic_cast<IPointerDownHandler*>(component)) h->OnPointerDown(data);
                break;
            case Event::Up:
                if (auto* h = dynamic_cast<IPointerUpHandler*>(component)) h->OnPointerUp(data);
                break;
            case Event::Exit:
                if (auto* h = dynamic_cast<IPointerExitHandler*>(component)) h->OnPointerExit(data);
                break;
            case Event::Click:
                if (auto* h = dynamic_cast<IPointerClickHandler*>(component)) h->OnPointerClick(data);
                break;
        }
    }
}

}  // namespace engine
