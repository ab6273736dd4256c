#pragma once
// A component with a small screen of its own that it shows when it has news for the player (a
// child, hidden until then), and the button that dismisses it.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class UI_Button;

class NoticeScreen : public engine::Component {
public:
    // Authored: the screen and its button.
    void SetVisuals(engine::SceneObject* visuals);
    void SetButton(UI_Button* button) { _button = button; }

    bool Showing() const;
    UI_Button* Button() const { return _button; }
    void Dismiss();

    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::SceneObject* _visuals = nullptr;
    UI_Button* _button = nullptr;
};

}  // namespace Hatchvale
