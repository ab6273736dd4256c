#pragma once
// One square tile of the map. Its root carries the collision volume by which the map and its
// neighbours find it. The map gives it its grid index; everything the land saves is keyed by
// "Land_" + index, and its locked or unlocked state is saved under that + "_State".
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"
#include "game/persistence/PreferencesStringPersistence.h"
#include "game/persistence/SaveableStateMachine.h"

namespace Hatchvale {

class LandLockedState;
class LandUnlocked;
class LandUnlockedState;

class Land : public engine::Component, public ILand {
public:
    static constexpr int SIZE = 5;
    static constexpr const char* PREFIX = "Land_";
    static constexpr const char* STATE_SUFFIX = "_State";

    LandNeighbours& Neighbours() override { return _neighbours; }
    bool StartingLand() const override { return _startingLand; }
    const std::string& Path() const override { return _path; }
    void Initialize(int index) override;
    void Begin() override;
    void Tick() override;
    bool UnlockedInstantly() const override { return _unlockInstantly; }
    bool Available() const override;
    engine::Vec3 GetPositionWithOffsetY(float offsetY) const override;

    // -1 until the map has numbered the land.
    int Index() const { return _index; }
    // Null until Initialize.
    IStateMachine* States() const { return _states.get(); }

    // Authored.
    void SetUnlocked(LandUnlocked* unlocked) { _unlocked = unlocked; }
    void SetLockedState(LandLockedState* lockedState) { _lockedState = lockedState; }
    void SetUnlockedState(LandUnlockedState* unlockedState) { _unlockedState = unlockedState; }
    void SetStartingLand(bool startingLand) { _startingLand = startingLand; }
    void SetUnlockInstantly(bool unlockInstantly) { _unlockInstantly = unlockInstantly; }

private:
    LandUnlocked* _unlocked = nullptr;
    LandLockedState* _lockedState = nullptr;
    LandUnlockedState* _unlockedState = nullptr;
    bool _startingLand = false;
    bool _unlockInstantly = false;

    int _index = -1;
    std::string _path;
    LandNeighbours _neighbours;
    std::optional<PreferencesStringPersistence> _persistence;
    std::unique_ptr<SaveableStateMachine> _states;
};

}  // namespace Hatchvale
