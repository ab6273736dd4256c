#pragma once
// One key a calendar day, for coming back. The first time the game is played on a new day of the
// device's local calendar it adds a key to the wallet and shows its own small screen; the day is
// saved as the last one granted, and kept through the save's wipe at each level's end. The day
// moves only forward: a clock set back grants nothing until the saved day has passed, and a clock
// set days or a year ahead grants one key, not one for each day skipped. With three keys held
// there is no room for another: the day's key waits until one is spent.
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesIntPersistence.h"
#include "game/rewards/NoticeScreen.h"

namespace Hatchvale {

class DailyKey : public NoticeScreen {
public:
    static constexpr const char* KEY = "DailyKey_LastDay";
    static constexpr int NEVER = -2147483647 - 1;

    // Grants the key of `day` (days since 1970 on the local calendar) if it is due; true when it
    // did. The frame's check, also called by tests.
    bool Check(long long day);
    int LastDay() const { return _lastDay; }

    void Awake() override;
    void Update() override;

private:
    PreferencesIntPersistence _persistence{KEY, NEVER};
    SaveWipeListener _onDeleted;
    int _lastDay = NEVER;
    long long _checked = NEVER;  // the day last looked at, so that a frame costs a comparison
    int _keysThen = -1;          // and the keys held then: a key spent makes room for a waiting one
};

}  // namespace Hatchvale
