/*
 * Shows a currency's amount on a label while the component is enabled.
 */
#include "game/ui/UI_CurrencyLabel.h"

#include "game/economy/ICurrency.h"
#include "game/ui/UI_IntLabel.h"

namespace Hatchvale {

void UI_CurrencyLabel::Awake() { _currency = &Currency(); }

void UI_CurrencyLabel::OnEnable() {
    if (!_currency) return;
    // Changes made while the label was disabled were not heard, so the amount is read afresh
    // before listening again.
    Show(*_currency);
    _currency->OnUpdated().Subscribe(this, &UI_CurrencyLabel::Show);
}

void UI_CurrencyLabel::OnDisable() {
    if (_currency) _currency->OnUpdated().Unsubscribe(this, &UI_CurrencyLabel::Show);
}

void UI_CurrencyLabel::Show(ICurrency& currency) {
    if (_label) _label->Set(currency.Amount(), 0);
}

}  // namespace Hatchvale
