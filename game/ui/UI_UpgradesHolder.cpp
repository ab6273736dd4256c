/*
 * Fills the upgrades panel with pooled cards, in the order of the given upgrades, and gives them
 * back. _content holds only the copies taken from the pools, not the templates.
 */
#include "game/ui/UI_UpgradesHolder.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/economy/Upgrade.h"
#include "game/ui/UI_Upgrade.h"
#include "game/ui/UI_UpgradeProvider.h"

namespace Hatchvale {

void UI_UpgradesHolder::Add(const std::vector<Upgrade*>& upgrades) {
    // Returns the previous set first, so cards of two lists never mix.
    if (!_content.empty()) Clear();
    for (Upgrade* upgrade : upgrades) {
        // A null upgrade, an unset provider and an absent template all end in the warning, and the
        // remaining upgrades still get their cards.
        UI_Upgrade* card = _provider && upgrade ? _provider->Get(upgrade) : nullptr;
        if (!card) {
            Debugger::Logger<WarningLogger>().Log("UI_UpgradesHolder :: No Card For Upgrade " +
                                                      (upgrade ? upgrade->Name() : std::string("(none)")) +
                                                      ". Must Fix.",
                                                  &Object());
            continue;
        }
        UI_Upgrade* copy = card->Get<UI_Upgrade>(&Object().GetTransform(), PoolReset::Local, PoolCopy::Active);
        if (!copy) continue;
        copy->Initialize(upgrade);
        _content.push_back(copy);
    }
}

void UI_UpgradesHolder::Clear() {
    for (UI_Upgrade* card : _content) card->Return();
    _content.clear();
}

}  // namespace Hatchvale
