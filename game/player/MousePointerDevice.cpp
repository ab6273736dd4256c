/*
 * Answers each pointer question straight from the main input's state for one mouse button, keeping
 * nothing of its own between calls.
 */
#include "game/player/MousePointerDevice.h"

#include "engine/input/Input.h"

namespace Hatchvale {

bool MousePointerDevice::Tapped() const { return engine::Input::Main().GetMouseButtonDown(Key); }
bool MousePointerDevice::Holding() const { return engine::Input::Main().GetMouseButton(Key); }
bool MousePointerDevice::Released() const { return engine::Input::Main().GetMouseButtonUp(Key); }
engine::Vec2 MousePointerDevice::Position() const { return engine::Input::Main().MousePosition(); }

}  // namespace Hatchvale
