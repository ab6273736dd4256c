/*
 * Drives one chest on the reward screen. Prepare binds a GemReward and sets the open or closed
 * look; a press then runs Check, which either refuses with the locked sound and trigger or goes on
 * to Unlock. Unlock spends a key and claims the gems at once, while Activate, delayed if there is
 * a _wait, only reveals them and starts the flight.
 */
#include "game/rewards/UI_GemReward.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/Audio.h"
#include "game/audio/Moments.h"
#include "game/core/Debugger.h"
#include "game/core/WaitTime.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/UI_GemFlight.h"
#include "game/rewards/UI_Rewards.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

void UI_GemReward::OnEnable() {
    if (_button) _button->OnPressed.Subscribe(this, &UI_GemReward::Check);
}

void UI_GemReward::OnDisable() {
    if (_button) _button->OnPressed.Unsubscribe(this, &UI_GemReward::Check);
    // Activate may still be pending if the screen closes during the wait. The claim was made in
    // Unlock, so only the reveal is dropped.
    if (_wait) _wait->Stop();
}

void UI_GemReward::Place(engine::RectTransform& target) {
    engine::Transform& own = Object().GetTransform();
    own.SetParent(&target.Object().GetTransform(), false);
    own.LocalPosition({0, 0, 0});
    own.LocalScale({1, 1, 1});
    own.LocalRotation(engine::Quat::Identity());
    if (auto* rect = Object().GetComponent<engine::RectTransform>()) {
        // Anchors on opposite corners with zero offsets stretch the element over the whole target,
        // whatever its size.
        rect->Anchors({0, 0}, {1, 1});
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

void UI_GemReward::Prepare(UI_Rewards& rewards, Reward& reward, bool startOpened, std::function<void()> onKeyUsed) {
    _onKeyUsed = std::move(onKeyUsed);
    _startOpened = startOpened;
    _screen = &rewards;
    // Another kind of reward leaves _reward null, which makes Check ignore presses.
    _reward = dynamic_cast<GemReward*>(&reward);
    if (!_reward) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_GemReward :: " + reward.TemplateName() + " Is No GemReward. Must Fix.", &Object());
        return;
    }
    if (_text) _text->Value(std::to_string(_reward->Amount()));
    OnPrepared.Raise(rewards);
    const bool open = startOpened || _reward->Claimed();
    if (_rewardObject) _rewardObject->SetActive(open);
    if (_chestObject) _chestObject->SetActive(!open);
    // A chest claimed earlier gets the open trigger; one shown open by startOpened does not, and
    // Check ignores its presses even if its reward is unclaimed.
    if (!startOpened && _reward->Claimed()) Fire(OPEN_TRIGGER);
}

void UI_GemReward::Check() {
    if (!_reward || _startOpened || _reward->Claimed()) return;
    if (Wallet::Get<Keys>().Amount() >= 1) {
        Unlock();
        return;
    }
    Play(_locked);
    Fire(LOCKED_TRIGGER);
}

void UI_GemReward::Unlock() {
    Keys& keys = Wallet::Get<Keys>();
    keys.Remove(1);
    keys.Save();
    Play(_unlocked);
    Moments::Feel(Moment::ChestOpened);
    // Claimed before the wait, so a second press during the delay finds the chest claimed and
    // Check returns without taking another key.
    _reward->Claim();
    Fire(OPEN_TRIGGER);
    if (_wait)
        _wait->Begin(_amountToWait, [this] { Activate(); });
    else
        Activate();
    // Does not wait for a delayed Activate: the callback reports the spent key, not the reveal.
    if (_onKeyUsed) _onKeyUsed();
}

void UI_GemReward::Activate() {
    Play(_claim);
    if (_chestObject) _chestObject->SetActive(false);
    if (_rewardObject) _rewardObject->SetActive(true);
    // The gems fly from the chest to the counter.
    if (UI_GemFlight* flight = _screen ? _screen->Flight() : nullptr)
        if (auto* rect = Object().GetComponent<engine::RectTransform>(); rect && _reward)
            flight->Fly(*rect, _reward->Amount());
    // Raised as the pictures set off, not when they land, and also when there is no flight to
    // start.
    OnRewardDisplayed.Raise();
}

void UI_GemReward::Fire(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

// Plays a copy from the sound's pool rather than the template itself; a sound that was not set is
// skipped.
void UI_GemReward::Play(Audio* sound) {
    if (sound)
        if (Audio* copy = sound->Get<Audio>(PoolCopy::Active)) copy->Play();
}

}  // namespace Hatchvale
