#pragma once
// The board of chests: one copy of a reward template per slot, in a shuffled order that is dealt
// anew by Initialize and remembered under "RewardIndex" + slot. Nine templates are expected; any
// other number is reported and the board has that many slots.
//
// The board is the player's own, not the level's: the end-of-level wipe of the store would make
// the next start show a board other than the one on screen, so once dealt the board writes its
// order, amounts and opened flags back after every wipe. A stored order that is no permutation of
// the templates (out of range, negative, a template twice) is reported once and a fresh board is
// dealt.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/economy/SaveWipeListener.h"

namespace Hatchvale {

class Reward;

class Rewards : public engine::Component {
public:
    static constexpr int SLOTS = 9;
    static constexpr const char* REWARD_INDEX = "RewardIndex";

    // Raised when a new board has been dealt.
    engine::Signal<> OnInitialized;

    // Deals a new board: shuffles the order, saves it, and draws every chest afresh.
    void Initialize();

    const std::vector<std::unique_ptr<Reward>>& Awards() const { return _board; }
    // Whether a board was ever dealt on this save (a fresh install shows the templates in
    // authored order, every amount 0, until the first deal).
    bool Dealt() const { return _dealt; }
    // Every chest of the board is open.
    bool UsedUp() const;
    // At least one chest of the board is still closed and none has been opened yet.
    bool Untouched() const;

    // Authored: the templates, in order. Read when the component wakes.
    void SetAwards(std::vector<const Reward*> awards) { _awards = std::move(awards); }

protected:
    void Awake() override;

private:
    void Load();
    bool StoredOrderIsValid(int& badSlot) const;
    void MakeBoard(bool restart);
    void WriteBack();

    std::vector<const Reward*> _awards;
    std::vector<int> _indexes;
    std::vector<std::unique_ptr<Reward>> _board;
    SaveWipeListener _onDeleted;
    bool _dealt = false;
};

}  // namespace Hatchvale
