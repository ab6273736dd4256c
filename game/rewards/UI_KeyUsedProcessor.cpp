/*
 * Decides what follows when an opened chest may have used the last key. Initialize must come
 * first, as it supplies the buttons and the board; Handle then puts up the key offer or goes on to
 * Next, and Accept or Decline ends the offer. The seen flag lives in memory and is mirrored to
 * storage, and the board's OnInitialized signal clears both.
 */
#include "game/rewards/UI_KeyUsedProcessor.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/rewards/Reward.h"
#include "game/rewards/Rewards.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

void UI_KeyUsedProcessor::Initialize(engine::SceneObject* keys, UI_Button* next, UI_Button* ad, UI_Button* no,
                                     Rewards* rewards) {
    // Drops any earlier subscription and wipe listener, so initializing again doesn't leave two
    // resets per board.
    OnDestroy();
    _keys = keys;
    _nextButton = next;
    _ad = ad;
    _no = no;
    _rewards = rewards;
    _rewardsAlive = rewards;
    _persistence.emplace(ADD_SEEN_NAME, 0);
    _adSeen = _persistence->Load() == 1;
    if (_rewards) _token = _rewards->OnInitialized.Subscribe([this] { Reset(); });
    // Writes the flag as it stands when the listener runs, not the value loaded above.
    _onDeleted.Listen([this] { _persistence->Save(_adSeen ? 1 : 0); });
}

void UI_KeyUsedProcessor::Reset() {
    _adSeen = false;
    if (_persistence) _persistence->Save(0);
}

void UI_KeyUsedProcessor::Handle() {
    if (Wallet::Get<Keys>().Amount() > 0) return;
    if (_adSeenSound)
        if (Audio* sound = _adSeenSound->Get<Audio>(PoolCopy::Active)) sound->Play();
    if (_keys) _keys->SetActive(false);
    // With three chests closed and 45 gems the offer appears; buying leaves 5 gems and one key,
    // and once that key is spent _adSeen leads straight to Next.
    if (!_adSeen && _ad && ClosedChestLeft() && Wallet::Get<Gems>().Amount() >= KEY_PRICE) {
        _adSeen = true;
        if (_persistence) _persistence->Save(1);
        _ad->Object().SetActive(true);
        if (_no) _no->Object().SetActive(true);
        if (_nextButton) _nextButton->Object().SetActive(false);
        return;
    }
    Next();
}

bool UI_KeyUsedProcessor::Offering() const { return _ad && _ad->Object().ActiveSelf(); }

void UI_KeyUsedProcessor::Accept() {
    // A second press finds the buy button already hidden, so it can't charge twice.
    if (!Offering()) return;
    Gems& gems = Wallet::Get<Gems>();
    if (gems.Amount() < KEY_PRICE) {
        Decline();
        return;
    }
    gems.Remove(KEY_PRICE);
    Keys& keys = Wallet::Get<Keys>();
    keys.Add(1);
    keys.Save();
    _ad->Object().SetActive(false);
    if (_no) _no->Object().SetActive(false);
    if (_keys) _keys->SetActive(true);
}

void UI_KeyUsedProcessor::Decline() {
    if (_ad) _ad->Object().SetActive(false);
    if (_no) _no->Object().SetActive(false);
    Next();
}

void UI_KeyUsedProcessor::Next() {
    if (_keys) _keys->SetActive(false);
    if (_nextButton) _nextButton->Object().SetActive(true);
}

bool UI_KeyUsedProcessor::ClosedChestLeft() const {
    // A board already torn down counts as having no closed chest, so no offer is made.
    const Rewards* rewards = _rewardsAlive.Get();
    if (!rewards) return false;
    for (const auto& award : rewards->Awards())
        if (award && !award->Claimed()) return true;
    return false;
}

void UI_KeyUsedProcessor::OnDestroy() {
    if (Rewards* rewards = _rewardsAlive.Get(); rewards && _token != engine::SignalToken{})
        rewards->OnInitialized.Unsubscribe(_token);
    _token = {};
    _onDeleted.Stop();
}

}  // namespace Hatchvale
