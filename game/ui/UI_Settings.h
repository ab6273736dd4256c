#pragma once
// The settings overlay. The game stands still while it is open (scaled time stops); closing it
// puts time back to normal speed.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class UI_Settings : public engine::Component {
public:
    void Open();
    void Close();
    void Toggle() { IsOpen() ? Close() : Open(); }
    bool IsOpen() const;

    // Authored.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }

protected:
    // Starts hidden, with time at normal speed.
    void OnEnable() override { Close(); }

private:
    engine::SceneObject* _visuals = nullptr;
};

}  // namespace Hatchvale
