#pragma once
// One key a calendar day, for coming back. The first time the game is played on a new day of the
// device's local calendar it adds a key to the wallet and shows its own small screen; the day is
// saved as the last one granted, and kept through the save's wipe at each level's end. The day
// moves only forward: a clock set back grants nothing until the saved day has passed, and a clock
// set days or a year ahead grants one key, not one for each day skipped. With three keys held
// there is no room for another: the day's key waits until one is spent.
#include "engine/scene/Component.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesIntPersistence.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class UI_Button;

class DailyKey : public engine::Component {
public:
    static constexpr const char* KEY = "DailyKey_LastDay";
    static constexpr int NEVER = -2147483647 - 1;

    // Authored: the screen that says so (a child, shown while it says so) and its button.
    void SetVisuals(engine::SceneObject* visuals);
    void SetButton(UI_Button* button) { _button = button; }

    // Grants the key of `day` (days since 1970 on the local calendar) if it is due; true when it
    // did. The frame's check, also called by tests.
    bool Check(long long day);
    bool Showing() const;
    UI_Button* Button() const { return _button; }
    int LastDay() const { return _lastDay; }
    void Dismiss();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::SceneObject* _visuals = nullptr;
    UI_Button* _button = nullptr;
    PreferencesIntPersistence _persistence{KEY, NEVER};
    SaveWipeListener _onDeleted;
    int _lastDay = NEVER;
    long long _checked = NEVER;  // the day last looked at, so that a frame costs a comparison
    int _keysThen = -1;          // and the keys held then: a key spent makes room for a waiting one
};

}  // namespace Hatchvale
