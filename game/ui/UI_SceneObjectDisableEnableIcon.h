#pragma once
#include "game/ui/UI_Icon.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

// Shows one of two objects: the lit look when on, the dim look when off.
class UI_SceneObjectDisableEnableIcon : public UI_Icon {
public:
    void Activate() override;
    void Deactivate() override;

    // Authored.
    void SetActivated(engine::SceneObject* activated) { _activated = activated; }
    void SetDeactivated(engine::SceneObject* deactivated) { _deactivated = deactivated; }

private:
    void Show(bool on);

    engine::SceneObject* _activated = nullptr;
    engine::SceneObject* _deactivated = nullptr;
};

}  // namespace Hatchvale
