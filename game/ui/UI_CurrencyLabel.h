#pragma once
// A counter of one currency (gems, keys): shows its amount when shown and on every change.
#include "engine/scene/Component.h"

namespace Hatchvale {

class ICurrency;
class UI_IntLabel;

class UI_CurrencyLabel : public engine::Component {
public:
    // Authored.
    void SetLabel(UI_IntLabel* label) { _label = label; }

protected:
    UI_CurrencyLabel() = default;
    // The currency this counter shows, taken once when it wakes.
    virtual ICurrency& Currency() const = 0;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(ICurrency& currency);

    UI_IntLabel* _label = nullptr;
    ICurrency* _currency = nullptr;
};

}  // namespace Hatchvale
