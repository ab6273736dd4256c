/*
 * Joins a land's unlocked look to the objects standing on it. Initialize gathers those objects
 * once, and Begin and Tick pass on to that same list, so it has to run before them.
 */
#include "game/map/LandUnlockedState.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Moments.h"
#include "game/core/Debugger.h"
#include "game/map/IInitializableByLand.h"
#include "game/map/ILand.h"
#include "game/map/LandUnlocked.h"

namespace Hatchvale {

void LandUnlockedState::Initialize(ILand& land) {
    _land = &land;
    if (!_unlocked) {
        Debugger::Logger<WarningLogger>().Log(
            "LandUnlockedState :: " + Object().Name() + " has no unlocked look. Must Fix.", &Object());
        // The list stays empty, so Begin, Tick and End then do nothing.
        return;
    }
    _unlocked->Initialize();
    _unlocked->Lock();
    _initializables = _unlocked->InsertObjectAndSearch<IInitializableByLand>();
    for (IInitializableByLand* initializable : _initializables) initializable->Initialize(land);
}

void LandUnlockedState::Begin(bool starting) {
    if (_unlocked && _land) {
        // Tested before `starting`, so a land that is both stays out of the balance of unlocked
        // lands.
        if (_land->UnlockedInstantly())
            _unlocked->UnlockInstantlyWithoutAdding();
        else if (starting)
            _unlocked->UnlockInstantlyWithAdding();
        else {
            _unlocked->Unlock();
            Moments::Feel(Moment::LandBought);
        }
    }
    // Runs after the look is unlocked, whichever way that happened.
    for (IInitializableByLand* initializable : _initializables) initializable->Begin();
}

void LandUnlockedState::Tick() {
    for (IInitializableByLand* initializable : _initializables) initializable->Tick();
}

void LandUnlockedState::End() {
    if (_unlocked) _unlocked->Lock();
}

}  // namespace Hatchvale
