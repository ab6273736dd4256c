/*
 * Fills a wardrobe card from one skin and makes its button fit the skin's state. Show binds the
 * skin, writes its texts and swatches, and ends in Refresh, which works out _state and the
 * button's label and colour. Pressed acts on that stored _state without asking the skin again, so
 * Refresh has to run whenever ownership, wearing or affordability changes.
 */
#include "game/ui/UI_SkinCard.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dragons/Skin.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_Wardrobe.h"

namespace Hatchvale {

namespace {

constexpr engine::Rgba BUY_FACE{0.35f, 0.75f, 0.35f, 1};
constexpr engine::Rgba DEAR_FACE{0.38f, 0.4f, 0.46f, 1};
constexpr engine::Rgba WEAR_FACE{0.3f, 0.55f, 0.9f, 1};
constexpr engine::Rgba WORN_FACE{0.95f, 0.72f, 0.2f, 1};

const char* WornName(SkinWorn worn) {
    switch (worn) {
        case SkinWorn::Pack: return "Pack";
        case SkinWorn::Hat: return "Hat";
        case SkinWorn::Cape: return "Cape";
        case SkinWorn::Crown: return "Crown";
        case SkinWorn::Backpack: return "Backpack";
    }
    return "";
}

}  // namespace

void UI_SkinCard::Show(Skin* skin, UI_Wardrobe* wardrobe) {
    _skin = skin;
    _wardrobe = wardrobe;
    // A card can be shown again for another skin. The flag keeps it at one subscription, so one
    // press doesn't run Pressed twice; the button has to be set before Show for presses to arrive.
    if (_button && !_subscribed) {
        _button->OnPressed.Subscribe(this, &UI_SkinCard::Pressed);
        _subscribed = true;
    }
    if (_skin) {
        if (_name) _name->Value(_skin->SkinName());
        if (_caption) _caption->Value(_skin->Caption());
        if (_price) _price->Value(std::to_string(_skin->Cost()));
        // The look: what the skin dresses, colour by colour, as the card's swatches.
        std::array<engine::Rgba, SWATCHES> colors{};
        // Only the look belonging to the slot is read. The order of the colours decides the
        // swatch: the first is hair for a player skin and horn for dragons.
        if (_skin->Slot() == SkinSlot::Player) {
            const PlayerLook& look = _skin->Player();
            colors = {look.Hair, look.Shirt, look.Trousers, look.Item};
        } else {
            const DragonColouring& look = _skin->Dragons();
            colors = {look.Horn, look.Body, look.Belly, look.Wing};
        }
        for (std::size_t i = 0; i < _swatches.size(); ++i)
            if (_swatches[i]) _swatches[i]->Color(colors[i]);
        if (_item) _item->Value(_skin->Slot() == SkinSlot::Player ? WornName(_skin->Player().Worn) : "Dragons");
    }
    Refresh();
}

void UI_SkinCard::Refresh() {
    if (!_skin) return;
    // Ownership is asked before price, so an unlocked skin reads Owned or Worn even when the
    // player couldn't afford it now.
    if (_skin->Unlocked())
        _state = _skin->Equiped() ? SkinState::Worn : SkinState::Owned;
    else
        _state = _skin->Unlockable() ? SkinState::Affordable : SkinState::TooDear;
    const char* label = BUY;
    engine::Rgba face = BUY_FACE;
    switch (_state) {
        case SkinState::Affordable: break;
        case SkinState::TooDear: label = TOO_DEAR, face = DEAR_FACE; break;
        case SkinState::Owned: label = WEAR, face = WEAR_FACE; break;
        case SkinState::Worn: label = WORN, face = WORN_FACE; break;
    }
    if (_actionLabel) _actionLabel->Value(label);
    if (_actionFace) _actionFace->Color(face);
}

void UI_SkinCard::Pressed() {
    if (!_skin || !_wardrobe) return;
    switch (_state) {
        case SkinState::Affordable: _wardrobe->Buy(*_skin); break;
        case SkinState::TooDear: break;
        // Both states call Wear; telling putting on from taking off is left to the wardrobe.
        case SkinState::Owned:
        case SkinState::Worn: _wardrobe->Wear(*_skin); break;
    }
}

}  // namespace Hatchvale
