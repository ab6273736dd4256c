#pragma once
// A marker under the pointer while it is down, buttons included. The game's marker is for the
// mouse: it shows where the mouse drives the joystick on a desktop, and a finger on a touch
// screen, which needs no marker, shows none.
#include "engine/scene/Component.h"

namespace Hatchvale {

class UI_Cursor : public engine::Component {
public:
    // Authored: the marker's look, shown from a tap to the following release. The marker is this
    // component's object, placed in screen pixels like every user-interface object.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    // Shown only while the primary mouse button is held.
    void SetMouseOnly(bool mouseOnly) { _mouseOnly = mouseOnly; }

    void Awake() override;
    void Update() override;

    void Enable();
    void Disable();
    void Move();
    void EnableAndMove();

private:
    engine::SceneObject* _visuals = nullptr;
    bool _mouseOnly = false;
};

}  // namespace Hatchvale
