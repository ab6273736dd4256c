#pragma once
// The hint that shows how to steer and how to buy. It goes at the first tap anywhere, buttons
// included, and comes back at the next start until the player has bought a first land; from then
// on it never shows again. That flag ("Movement_Hint_Done") is the player's own, not a level's:
// it writes itself back after the wipe that ends a level.
#include "engine/scene/Component.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesBoolPersistence.h"

namespace Hatchvale {

class UI_JoystickTutorial : public engine::Component {
public:
    static constexpr const char* PATH = "Movement_Hint_Done";

    UI_JoystickTutorial() : _persistence(PATH, false) {}

    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    bool Done() const { return _done; }
    // The player bought a land: the hint is not needed any more.
    void Learned();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Hide();

    engine::SceneObject* _visuals = nullptr;
    PreferencesBoolPersistence _persistence;
    SaveWipeListener _onDeleted;
    bool _done = false;
};

}  // namespace Hatchvale
