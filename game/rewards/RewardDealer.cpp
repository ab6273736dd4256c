/*
 * Listens for the level builder's begin signal from Start until destruction, and has the board
 * deal itself when it was never dealt or is used up.
 */
#include "game/rewards/RewardDealer.h"

#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/rewards/Rewards.h"

namespace Hatchvale {

void RewardDealer::Start() {
    if (InGameStateManager* manager = MonoServices::Get<InGameStateManager>())
        _builder = manager->State<LevelBuilderState>();
    if (!_builder) {
        Debugger::Logger<WarningLogger>().Log("RewardDealer Found No LevelBuilderState. Must Fix.", &Object());
        return;
    }
    _builder->OnBegin.Subscribe(this, &RewardDealer::DealIfNeeded);
}

void RewardDealer::OnDestroy() {
    if (_builder) _builder->OnBegin.Unsubscribe(this, &RewardDealer::DealIfNeeded);
    _builder = nullptr;
}

void RewardDealer::DealIfNeeded() {
    // One closed chest is enough to carry the board over to the next level unchanged.
    if (_rewards && (!_rewards->Dealt() || _rewards->UsedUp())) _rewards->Initialize();
}

}  // namespace Hatchvale
