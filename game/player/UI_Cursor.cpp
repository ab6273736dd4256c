#include "game/player/UI_Cursor.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/player/Device.h"

namespace Hatchvale {

void UI_Cursor::Awake() { Disable(); }

void UI_Cursor::Update() {
    const IPointerDevice& pointer = Device::Pointer();
    const bool tapped = pointer.Tapped();
    const bool holding = pointer.Holding();
    const bool released = pointer.Released();
    // A touch comes without the mouse's events; the mouse brings both.
    const engine::Input& input = engine::Input::Main();
    if (_mouseOnly && !input.GetMouseButton(0) && !input.GetMouseButtonDown(0)) {
        if (_visuals && _visuals->ActiveSelf()) Disable();
        return;
    }
    if (tapped)
        EnableAndMove();
    else if (holding)
        Move();
    else if (released)
        Disable();
}

void UI_Cursor::Enable() {
    if (_visuals) _visuals->SetActive(true);
}

void UI_Cursor::Disable() {
    if (_visuals) _visuals->SetActive(false);
}

// The pointer's own position: the input layer does not report a finger as the mouse, so reading
// the mouse would leave the marker behind on a touch screen.
void UI_Cursor::Move() {
    const engine::Vec2 p = Device::Pointer().Position();
    GetTransform().Position({p.x, p.y, 0});
}

void UI_Cursor::EnableAndMove() {
    Enable();
    Move();
}

}  // namespace Hatchvale
