/*
 * Reads one touch slot from the main input and sorts its phase into began, held or ended. No phase
 * belongs to two queries, so a touch answers true to at most one of them.
 */
#include "game/player/TouchPointerDevice.h"

#include "engine/input/Input.h"

namespace Hatchvale {

namespace {

// Null when there are too few touches to fill the slot, which each caller has to check.
const engine::Touch* First() {
    const engine::Input& input = engine::Input::Main();
    if (input.TouchCount() <= TouchPointerDevice::TOUCH_INDEX) return nullptr;
    return &input.GetTouch(TouchPointerDevice::TOUCH_INDEX);
}

}  // namespace

bool TouchPointerDevice::Tapped() const {
    const engine::Touch* touch = First();
    return touch && touch->phase == engine::TouchPhase::Began;
}

bool TouchPointerDevice::Holding() const {
    const engine::Touch* touch = First();
    return touch && (touch->phase == engine::TouchPhase::Moved || touch->phase == engine::TouchPhase::Stationary);
}

bool TouchPointerDevice::Released() const {
    const engine::Touch* touch = First();
    // A cancelled touch ends the press just as a lifted finger does, so a drag is not left
    // running.
    return touch && (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled);
}

engine::Vec2 TouchPointerDevice::Position() const {
    const engine::Touch* touch = First();
    return touch ? touch->position : engine::Vec2{};
}

}  // namespace Hatchvale
