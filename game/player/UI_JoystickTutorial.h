#pragma once
// The hint that shows how to steer; it goes at the first tap anywhere, buttons included, and
// does not come back.
#include "engine/scene/Component.h"

namespace Hatchvale {

class UI_JoystickTutorial : public engine::Component {
public:
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }

    void Update() override;

private:
    engine::SceneObject* _visuals = nullptr;
};

}  // namespace Hatchvale
