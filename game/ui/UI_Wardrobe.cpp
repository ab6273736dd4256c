/*
 * Deals the skins onto the authored cards and runs the buying and wearing behind them. Start sorts
 * the skins, hands each card one of them and subscribes to both the skins and the gem balance, so
 * a change in either redraws the cards through Refresh. Buy and Wear act on that state, and
 * OnDestroy undoes the subscriptions and a pause still in force.
 */
#include "game/ui/UI_Wardrobe.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/core/TimeScaler.h"
#include "game/dragons/Skins.h"
#include "game/economy/Gems.h"
#include "game/economy/Wallet.h"
#include "game/ui/UI_SkinCard.h"

namespace Hatchvale {

void UI_Wardrobe::Start() {
    Skins* skins = MonoServices::Get<Skins>();
    // The character's skins first, then the dragons', each from the cheapest up.
    std::vector<Skin*> all = skins ? skins->Current() : std::vector<Skin*>{};
    // Stable, so skins of the same slot and cost keep the order Current gave them.
    std::stable_sort(all.begin(), all.end(), [](const Skin* a, const Skin* b) {
        if (a->Slot() != b->Slot()) return a->Slot() < b->Slot();
        return a->Cost() < b->Cost();
    });
    // Cards and skins pair up by index: with 5 cards and 3 skins, cards 0 to 2 are shown and 3 and
    // 4 hidden; skins beyond the last card get none.
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (!_cards[i]) continue;
        _cards[i]->Object().SetActive(i < all.size());
        if (i < all.size()) _cards[i]->Show(all[i], this);
    }
    _skins = skins;
    if (skins) skins->OnChanged.Subscribe(this, &UI_Wardrobe::Refresh);
    Wallet::Get<Gems>().OnUpdated().Subscribe(this, &UI_Wardrobe::GemsChanged);
    _listening = true;
    if (_visuals) _visuals->SetActive(false);
}

void UI_Wardrobe::OnDestroy() {
    if (!_listening) return;
    if (Skins* skins = _skins.Get()) skins->OnChanged.Unsubscribe(this, &UI_Wardrobe::Refresh);
    if (Gems* gems = Wallet::Find<Gems>()) gems->OnUpdated().Unsubscribe(this, &UI_Wardrobe::GemsChanged);
    if (_paused) TimeScaler::Resume();
}

void UI_Wardrobe::Open() {
    if (IsOpen()) return;
    Refresh();
    TimeScaler::Pause();
    _paused = true;
    if (_visuals) _visuals->SetActive(true);
}

void UI_Wardrobe::Close() {
    if (_paused) TimeScaler::Resume();
    _paused = false;
    if (_visuals) _visuals->SetActive(false);
}

bool UI_Wardrobe::IsOpen() const { return _visuals && _visuals->ActiveSelf(); }

bool UI_Wardrobe::Buy(Skin& skin) {
    if (!skin.Unlockable()) return false;
    skin.Unlock();
    // The outcome is read back from the skin: no gems go and OnBought stays silent unless it is
    // really unlocked.
    if (!skin.Unlocked()) return false;
    Wallet::Get<Gems>().Remove(skin.Cost());
    if (Skins* skins = MonoServices::Get<Skins>()) skins->Bought();
    OnBought.Raise(skin);
    return true;
}

void UI_Wardrobe::Wear(Skin& skin) {
    Skins* skins = MonoServices::Get<Skins>();
    if (!skins || !skin.Unlocked()) return;
    if (skin.Equiped())
        skins->TakeOff(skin.Slot());
    else
        skins->Wear(skin);
}

void UI_Wardrobe::Refresh() {
    if (_gems) _gems->Value(std::to_string(Wallet::Get<Gems>().Amount()));
    for (UI_SkinCard* card : _cards)
        if (card) card->Refresh();
}

}  // namespace Hatchvale
