#pragma once
// The floating joystick: a base shown where the finger lands and a knob that follows the finger,
// held inside the base. It only shows the drag; the movement reads the raw pointer itself.
//
// User-interface trees are laid out in screen pixels, so a screen position is already a point of
// the joystick's plane and needs no projection through the camera.
#include "engine/core/Math.h"
#include "game/core/MonoService.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Hatchvale {

class UI_Joystick : public MonoService {
public:
    // Authored: the base (its object is shown during a drag; half its world width is how far the
    // knob may travel) and the knob.
    void SetMain(engine::RectTransform* main) { _main = main; }
    void SetMiddle(engine::Transform* middle) { _middle = middle; }

    // Positions are screen pixels; z is ignored.
    void Tapped(engine::Vec3 position);
    void Holding(engine::Vec3 position);
    void Released();

    // The knob's place for a finger at `position`: the finger itself within the base's rim,
    // otherwise the point of the rim in the finger's direction.
    engine::Vec3 RecalculatePosition(engine::Vec3 position) const;

protected:
    void Initialization() override {}

private:
    engine::RectTransform* _main = nullptr;
    engine::Transform* _middle = nullptr;
};

}  // namespace Hatchvale
