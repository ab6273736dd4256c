/*
 * Places the base at the tap and moves the knob with the finger, clamped to a circle around the
 * base. Tapped has to come first, because it sets the centre that later holds measure from.
 */
#include "game/player/UI_Joystick.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RectTransformExtensions.h"

namespace Hatchvale {

namespace {

engine::Vec3 OnPlane(engine::Vec3 position) { return {position.x, position.y, 0}; }

}  // namespace

void UI_Joystick::Tapped(engine::Vec3 position) {
    if (!_main) return;
    const engine::Vec3 point = OnPlane(position);
    _main->Object().SetActive(true);
    _main->GetTransform().Position(point);
    if (_middle) _middle->Position(point);
}

void UI_Joystick::Holding(engine::Vec3 position) {
    if (_middle) _middle->Position(RecalculatePosition(OnPlane(position)));
}

void UI_Joystick::Released() {
    if (_main) _main->Object().SetActive(false);
}

engine::Vec3 UI_Joystick::RecalculatePosition(engine::Vec3 position) const {
    if (!_main) return position;
    const engine::Vec3 centre = _main->GetTransform().Position();
    // A base 200 wide gives a radius of 100: a finger 300 to the right of the centre puts the knob
    // 100 to the right, while one 60 away is followed exactly.
    const float radius = 0.5f * RectTransformExtensions::GetWorldRect(*_main).width;
    engine::Vec3 offset = position - centre;
    if (offset.Length() > radius) offset = offset.Normalized() * radius;
    return centre + offset;
}

}  // namespace Hatchvale
