/*
 * Drives a dragon's store and its behaviour machine together, and looks up its saved record by
 * kind. Before the machine exists, ticking does nothing and BeginStates returns false.
 */
#include "game/dragons/DragonStage.h"

#include "game/audio/Audio.h"
#include "game/core/MonoServices.h"
#include "game/core/StateMachine.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/Dragons.h"
#include "game/dragons/Nest.h"
#include "game/dragons/ResourceAccumulator.h"

namespace Hatchvale {

DragonStage::DragonStage() = default;
DragonStage::~DragonStage() = default;

IStateMachine* DragonStage::States() const { return _states.get(); }

bool DragonStage::BeginStates() {
    if (!_states) return false;
    // The nest gets the store before the first state begins.
    _nest->Set(*_accumulator);
    _states->Begin();
    return true;
}

void DragonStage::Tick() {
    if (!_states) return;
    // The store ticks first, so a state checking IsFull sees this frame's amount.
    _accumulator->Tick();
    _states->Tick();
}

Dragon* DragonStage::Get() const {
    Dragons* dragons = MonoServices::Get<Dragons>();
    return dragons ? dragons->Get(_type) : nullptr;
}

void DragonStage::Unlock() {
    if (Dragon* dragon = Get()) dragon->Unlock();
}

void DragonStage::PlaySound() {
    if (_audio)
        if (Audio* audio = _audio->Get<Audio>(PoolCopy::Active)) audio->Play();
}

}  // namespace Hatchvale
