/*
 * Switches the reward screen from key counter to next button when the last key is gone, and keeps
 * the stored ad flag in step with the board. Initialize loads the flag and listens for new deals
 * and store wipes.
 */
#include "game/rewards/UI_KeyUsedProcessor.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/rewards/Rewards.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

void UI_KeyUsedProcessor::Initialize(engine::SceneObject* keys, UI_Button* next, UI_Button* /*ad*/, UI_Button* /*no*/,
                                     Rewards* rewards) {
    // Drops an earlier subscription while the old board and token are still held, so a repeated
    // call does not listen twice.
    OnDestroy();
    _keys = keys;
    _nextButton = next;
    _rewards = rewards;
    _rewardsAlive = rewards;
    _persistence.emplace(ADD_SEEN_NAME, 0);
    _adSeen = _persistence->Load() == 1;
    if (_rewards) _token = _rewards->OnInitialized.Subscribe([this] { Reset(); });
    _onDeleted.Listen([this] { _persistence->Save(_adSeen ? 1 : 0); });
}

void UI_KeyUsedProcessor::Reset() {
    _adSeen = false;
    if (_persistence) _persistence->Save(0);
}

void UI_KeyUsedProcessor::Handle() {
    // The key is removed before this is called, so opening a chest with the last key already reads
    // 0 here.
    if (Wallet::Get<Keys>().Amount() > 0) return;
    if (_adSeenSound)
        if (Audio* sound = _adSeenSound->Get<Audio>(PoolCopy::Active)) sound->Play();
    if (_keys) _keys->SetActive(false);
    if (_nextButton) _nextButton->Object().SetActive(true);
}

void UI_KeyUsedProcessor::OnDestroy() {
    // The reference yields null once the board is gone, and then there is nothing to unsubscribe
    // from.
    if (Rewards* rewards = _rewardsAlive.Get(); rewards && _token != engine::SignalToken{})
        rewards->OnInitialized.Unsubscribe(_token);
    _token = {};
    _onDeleted.Stop();
}

}  // namespace Hatchvale
