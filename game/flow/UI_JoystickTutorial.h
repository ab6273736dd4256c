#pragma once
// The hint that shows how to steer and how to buy. It goes at the first tap anywhere, buttons
// included, and comes back at the next start until the player has bought a first land; from then
// on it never shows again. That flag ("Movement_Hint_Done") is the player's own, not a level's:
// it writes itself back after the wipe that ends a level. While a panel covers part of its caption
// the hint steps out of the way, and it comes back when the panel goes: a hint half under a panel
// reads as clutter, and the panel is what the player is looking at then.
#include "engine/scene/Component.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesBoolPersistence.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class UI_JoystickTutorial : public engine::Component {
public:
    static constexpr const char* PATH = "Movement_Hint_Done";

    UI_JoystickTutorial() : _persistence(PATH, false) {}

    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    // The caption a panel must not cover while the hint shows.
    void SetCaption(engine::RectTransform* caption) { _caption = caption; }
    bool Done() const { return _done; }
    // The player bought a land: the hint is not needed any more.
    void Learned();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Hide();
    bool Covered() const;

    engine::SceneObject* _visuals = nullptr;
    engine::RectTransform* _caption = nullptr;
    bool _dismissed = false;
    PreferencesBoolPersistence _persistence;
    SaveWipeListener _onDeleted;
    bool _done = false;
};

}  // namespace Hatchvale
