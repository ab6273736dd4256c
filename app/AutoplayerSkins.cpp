// The autoplayer's wardrobe: it buys the cheapest skin it does not own once its gems cover the
// price and, while it holds a key (the board's offer of one more comes when the keys run out),
// still leave what that key costs, so a chest it could open never waits for a skin. It wears what
// it bought at once.
#include "app/Autoplayer.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Skins.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_SkinCard.h"
#include "game/ui/UI_Wardrobe.h"

namespace Hatchvale::App {

namespace {

constexpr const char* OPENING_WARDROBE = "opening the wardrobe";

}  // namespace

Skin* Autoplayer::SkinToBuy() const {
    const Skins* skins = MonoServices::Get<Skins>();
    if (!skins) return nullptr;
    Skin* cheapest = nullptr;
    for (Skin* skin : skins->Current())
        if (!skin->Unlocked() && (!cheapest || skin->Cost() < cheapest->Cost())) cheapest = skin;
    const int gems = Wallet::Get<Gems>().Amount();
    const int kept = Wallet::Get<Keys>().Amount() > 0 ? GEMS_KEPT : 0;
    if (!cheapest || gems - cheapest->Cost() < kept) return nullptr;
    return cheapest;
}

bool Autoplayer::Wardrobe(engine::Scene& scene, bool playing) {
    UI_Wardrobe* wardrobe = _wardrobes.FirstActive(scene);
    if (!wardrobe) return false;
    if (!wardrobe->IsOpen()) {
        if (_goal == "closing the wardrobe") _skin = nullptr;
        if (!playing || !wardrobe->OpenButton() || !wardrobe->OpenButton()->Object().ActiveInHierarchy()) return false;
        if (!_skin) _skin = SkinToBuy();
        if (!_skin) return false;
        TapAfterPause(wardrobe->OpenButton(), OPENING_WARDROBE, PRESS_PAUSE);
        return true;
    }
    UI_SkinCard* card = nullptr;
    for (UI_SkinCard* c : wardrobe->Cards())
        if (c && c->Shown() == _skin) card = c;
    if (card && card->Button()) {
        switch (card->State()) {
            case SkinState::Affordable: Tap(*card->Button(), "buying a skin"); return true;
            case SkinState::Owned:
                if (_goal == "buying a skin") ++_skinsBought;
                Tap(*card->Button(), "wearing a skin");
                return true;
            case SkinState::TooDear:
            case SkinState::Worn: break;
        }
    }
    if (wardrobe->CloseButton()) Tap(*wardrobe->CloseButton(), "closing the wardrobe");
    return true;
}

}  // namespace Hatchvale::App
