#pragma once
// The upgrades panel: open while the player stands in an upgrades building, with that building's
// cards; closed when the player walks out or presses close.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Upgrades;
class UI_Button;
class UI_UpgradesHolder;

class UI_Upgrades : public engine::Component {
public:
    void Open(Upgrades& building);
    void Close();
    bool IsOpen() const;

    UI_UpgradesHolder* Holder() const { return _holder; }

    // Authored.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetHolder(UI_UpgradesHolder* holder) { _holder = holder; }
    void SetClose(UI_Button* close) { _close = close; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SceneObject* _visuals = nullptr;
    UI_UpgradesHolder* _holder = nullptr;
    UI_Button* _close = nullptr;
};

}  // namespace Hatchvale
