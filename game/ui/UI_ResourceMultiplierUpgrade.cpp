/*
 * Presents one multiplier upgrade and sells it. Initialize binds the upgrade and sets the title
 * and icons; the cost and description are written then and again after each purchase. The colours
 * are instead polled every frame from whether the upgrade can be bought.
 */
#include "game/ui/UI_ResourceMultiplierUpgrade.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceMultiplierUpgrade.h"
#include "game/economy/ResourceType.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

// 1.25 becomes 12.5, rounds to 13 and prints as 1.3; the format alone could round that tie down to
// 1.2.
std::string UI_ResourceMultiplierUpgrade::Description(float current, float next) {
    char numbers[64];
    // Rounded half away from zero, as a "0.0" format does; 1.25 shows 1.3 however it is stored.
    auto one = [](float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; };
    // "×%.1f → ×%.1f" in UTF-8.
    std::snprintf(numbers, sizeof numbers, "\xC3\x97%.1f \xE2\x86\x92 \xC3\x97%.1f", one(current), one(next));
    return numbers;
}

void UI_ResourceMultiplierUpgrade::Initialize(Upgrade* upgrade) {
    // Null or another kind of upgrade leaves this null, and then the texts, colours and purchase
    // all do nothing.
    _upgrade = dynamic_cast<ResourceMultiplierUpgrade*>(upgrade);
    if (_upgrade && _upgrade->Upgraded()) {
        if (_title) _title->Value(Effect(_upgrade->Upgraded()->Name()));
        // The qualified call takes the asset's own name as the sprite, not the name used for the
        // title.
        if (_upgradedIcon) _upgradedIcon->Sprite(_upgrade->Upgraded()->engine::DataAsset::Name());
    }
    if (_upgrade && _upgrade->Paid() && _paidIcon) _paidIcon->Sprite(_upgrade->Paid()->engine::DataAsset::Name());
    UpdateTexts();
}

void UI_ResourceMultiplierUpgrade::UpdateTexts() {
    if (!_upgrade) return;
    if (_cost) _cost->Value(std::to_string(_upgrade->CurrentCost()));
    if (_description) _description->Value(Description(_upgrade->CurrentMultiplier(), _upgrade->NextMultiplier()));
}

void UI_ResourceMultiplierUpgrade::OnEnable() {
    if (_buy) _buy->OnPressed.Subscribe(this, &UI_ResourceMultiplierUpgrade::Buy);
}

void UI_ResourceMultiplierUpgrade::OnDisable() {
    if (_buy) _buy->OnPressed.Unsubscribe(this, &UI_ResourceMultiplierUpgrade::Buy);
}

void UI_ResourceMultiplierUpgrade::Update() {
    if (!_upgrade) return;
    const bool can = _upgrade->CanBuy();
    if (_foreground) _foreground->Color(can ? _activateFore : _deactivateFore);
    if (_background) _background->Color(can ? _activateBack : _deactivateBack);
}

void UI_ResourceMultiplierUpgrade::Buy() {
    // Checked again at the press, because the colours do not block the button.
    if (!_upgrade || !_upgrade->CanBuy()) return;
    _upgrade->Buy();
    UpdateTexts();
}

}  // namespace Hatchvale
