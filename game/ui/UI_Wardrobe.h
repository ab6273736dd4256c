#pragma once
// The wardrobe: every skin on a card, bought with gems and worn from here. The game stands still
// while it is open, as it does under the settings. It is the one place that spends gems on a
// skin: the skin's own Unlock checks the balance and records the purchase, and the wardrobe then
// takes the price from the wallet.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class ICurrency;
class Skin;
class Skins;
class UI_Button;
class UI_SkinCard;

class UI_Wardrobe : public engine::Component {
public:
    void Open();
    void Close();
    bool IsOpen() const;

    // Buys `skin` when the gems allow it; true when it did.
    bool Buy(Skin& skin);
    // Wears `skin` (unlocked), or takes it off when it is the one worn.
    void Wear(Skin& skin);
    void Refresh();

    const std::vector<UI_SkinCard*>& Cards() const { return _cards; }
    UI_Button* CloseButton() const { return _close; }
    // The HUD's button that opens the wardrobe.
    UI_Button* OpenButton() const { return _open; }

    // Raised with each skin bought here.
    engine::Signal<Skin&> OnBought;

    // Authored.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void AddCard(UI_SkinCard* card) { _cards.push_back(card); }
    void SetCloseButton(UI_Button* close) { _close = close; }
    void SetOpenButton(UI_Button* open) { _open = open; }
    // The gems the player holds, shown beside the title.
    void SetGems(engine::Text* gems) { _gems = gems; }

protected:
    // Starts hidden; deals the skins to the cards in the folder's order.
    void Start() override;
    void OnDestroy() override;

private:
    void GemsChanged(ICurrency&) { Refresh(); }

    engine::SceneObject* _visuals = nullptr;
    std::vector<UI_SkinCard*> _cards;
    UI_Button* _close = nullptr;
    UI_Button* _open = nullptr;
    engine::Text* _gems = nullptr;
    engine::Ref<Skins> _skins;
    bool _listening = false;
    bool _paused = false;
};

}  // namespace Hatchvale
