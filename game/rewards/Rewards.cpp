/*
 * Keeps a shuffled order of the reward templates and the board built from it: slot i holds a copy
 * of template _indexes[i]. Awake sizes both and loads the stored order, whose chests keep their
 * saved state. Initialize shuffles, saves the order and restarts every chest. _dealt separates a
 * stored board from the authored default and decides whether WriteBack has anything to write.
 */
#include "game/rewards/Rewards.h"

#include <span>
#include <string>

#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ArrayExtensions.h"
#include "game/core/Debugger.h"
#include "game/persistence/PreferencesIntPersistence.h"
#include "game/rewards/Reward.h"

namespace Hatchvale {

namespace {
std::string SlotKey(std::size_t slot) { return Rewards::REWARD_INDEX + std::to_string(slot); }
}  // namespace

void Rewards::Awake() {
    if (_awards.size() != SLOTS)
        Debugger::Logger<WarningLogger>().Log("The Number Of Rewards Is Not Equal To 9. Must Fix.", &Object());
    _indexes.assign(_awards.size(), 0);
    _board.clear();
    _board.resize(_awards.size());
    Load();
    _onDeleted.Listen([this] { WriteBack(); });
}

void Rewards::Load() {
    engine::PreferencesStore* store = engine::PreferencesStore::Main();
    // Slot 0's key can speak for the whole board, since a deal saves every slot.
    _dealt = store && !_awards.empty() && store->HasKey(SlotKey(0));
    for (std::size_t i = 0; i < _indexes.size(); ++i)
        _indexes[i] = PreferencesIntPersistence(SlotKey(i), static_cast<int>(i)).Load();
    int badSlot = 0;
    if (!StoredOrderIsValid(badSlot)) {
        Debugger::Logger<WarningLogger>().Log("Rewards :: The Stored " + SlotKey(static_cast<std::size_t>(badSlot)) +
                                                  " = " + std::to_string(_indexes[static_cast<std::size_t>(badSlot)]) +
                                                  " Names No Reward Of The Board. Dealing A Fresh Board. Must Fix.",
                                              &Object());
        // Shuffling only rearranges the values present, so the plain order has to be restored
        // first: a stored 0, 0, 2 could never bring back template 1.
        for (std::size_t i = 0; i < _indexes.size(); ++i) _indexes[i] = static_cast<int>(i);
        Initialize();
        return;
    }
    MakeBoard(false);
}

bool Rewards::StoredOrderIsValid(int& badSlot) const {
    std::vector<bool> seen(_indexes.size(), false);
    for (std::size_t i = 0; i < _indexes.size(); ++i) {
        const int index = _indexes[i];
        // The range tests come first because they guard the lookup in seen. There are as many
        // slots as templates, so in range and without repeats means each template appears once; 0,
        // 2, 2 fails at slot 2.
        if (index < 0 || static_cast<std::size_t>(index) >= _indexes.size() || seen[static_cast<std::size_t>(index)]) {
            badSlot = static_cast<int>(i);
            return false;
        }
        seen[static_cast<std::size_t>(index)] = true;
    }
    return true;
}

void Rewards::Initialize() {
    ArrayExtensions::Shuffle(std::span<int>(_indexes));
    for (std::size_t i = 0; i < _indexes.size(); ++i) PreferencesIntPersistence(SlotKey(i), 0).Save(_indexes[i]);
    _dealt = true;
    MakeBoard(true);
    // Raised last, so listeners find the new chests already in Awards(). It can also come during
    // Awake, when the stored order is rejected.
    OnInitialized.Raise();
}

void Rewards::MakeBoard(bool restart) {
    for (std::size_t i = 0; i < _indexes.size(); ++i) {
        const Reward* from = _awards[static_cast<std::size_t>(_indexes[i])];
        _board[i] = from ? from->Copy() : nullptr;
        if (!_board[i]) continue;
        // Takes the template's index, not the slot's, and must precede Restart, which writes under
        // the keys taken here. A null template leaves its slot empty, and the other loops skip it.
        _board[i]->Initialize(_indexes[i]);
        if (restart) _board[i]->Restart();
    }
}

bool Rewards::UsedUp() const {
    for (const auto& reward : _board)
        if (reward && !reward->Claimed()) return false;
    // A board without slots does not count as used up, although the loop found nothing closed.
    return !_board.empty();
}

bool Rewards::Untouched() const {
    bool closed = false;
    for (const auto& reward : _board) {
        if (!reward) continue;
        if (reward->Claimed()) return false;
        closed = true;
    }
    return closed;
}

void Rewards::WriteBack() {
    if (!_dealt) return;  // nothing was ever stored: the defaults are the board
    for (std::size_t i = 0; i < _indexes.size(); ++i) PreferencesIntPersistence(SlotKey(i), 0).Save(_indexes[i]);
    for (const auto& reward : _board)
        if (reward) reward->Save();
}

}  // namespace Hatchvale
