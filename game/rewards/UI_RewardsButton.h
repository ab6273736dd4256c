#pragma once
// The chest button of the heads-up display: shown while the player holds a key or a board waits
// with every chest still closed, hidden while the reward screen is open. A press opens the screen.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Rewards;
class UI_Button;
class UI_Rewards;

class UI_RewardsButton : public engine::Component {
public:
    void Update() override;
    // Whether the button offers the screen now.
    bool Offers() const;
    UI_Button* Button() const { return _button; }

    // Authored. `visuals` is the part shown and hidden (the button's own object, below this one).
    void SetButton(UI_Button* button) { _button = button; }
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetScreen(UI_Rewards* screen) { _screen = screen; }
    void SetRewards(Rewards* rewards) { _rewards = rewards; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();

    UI_Button* _button = nullptr;
    engine::SceneObject* _visuals = nullptr;
    UI_Rewards* _screen = nullptr;
    Rewards* _rewards = nullptr;
};

}  // namespace Hatchvale
