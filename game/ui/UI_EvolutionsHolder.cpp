/*
 * Builds the evolutions list out of pooled entries and writes the "unlocked/total" line above it.
 * Add fills the list and refreshes the text; Clear empties the list but leaves the text alone, so
 * the old total stands until the next Add, enable or count signal. While enabled, the holder also
 * rewrites the text whenever a dragon count changes.
 */
#include "game/ui/UI_EvolutionsHolder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/ui/NumberText.h"
#include "game/dragons/Dragons.h"
#include "game/dragons/EvolutionGraph.h"
#include "game/ui/UI_Evolution.h"
#include "game/ui/UI_EvolutionProvider.h"

namespace Hatchvale {

Dragons* UI_EvolutionsHolder::Registry() {
    if (!_dragons) _dragons = MonoServices::Get<Dragons>();
    return _dragons;
}

void UI_EvolutionsHolder::Clear() {
    for (UI_Evolution* entry : _accumulations)
        if (entry) entry->Return(PoolCopy::Hidden, PoolParent::Detach);
    _accumulations.clear();
}

void UI_EvolutionsHolder::Add(const EvolutionGraph& graph, const std::vector<const DragonEvolutionSettings*>& show) {
    _accumulations.reserve(_accumulations.size() + show.size());
    for (const DragonEvolutionSettings* settings : show) {
        if (!settings) continue;
        const DragonEvolution* evolution = graph.Get(settings->Baby);
        UI_Evolution* entryTemplate = _provider ? _provider->Get(settings) : nullptr;
        // A setting with no line in the graph or no template is skipped, so it also does not count
        // toward the total.
        if (!evolution || !entryTemplate) continue;
        UI_Evolution* entry =
            entryTemplate->Poolable::Get<UI_Evolution>(&GetTransform(), PoolReset::Local, PoolCopy::Active);
        if (!entry) continue;
        entry->Reset();
        entry->Initialize(*evolution);
        _accumulations.push_back(entry);
    }
    UpdateText();
}

UI_EvolutionPhase* UI_EvolutionsHolder::Get(Dragon& dragon) const {
    // Add stores no null entries, so each one can be asked directly.
    for (UI_Evolution* entry : _accumulations)
        if (entry->Contains(dragon)) return entry->Get(dragon);
    Debugger::Logger<WarningLogger>().Log(
        "UI_EvolutionHolder Couldn't Find UI_EvolutionPhase. Returning Null. Must Fix.");
    return nullptr;
}

void UI_EvolutionsHolder::OnEnable() {
    if (Dragons* dragons = Registry()) {
        dragons->OnAnyCountUpdated.Subscribe(this, &UI_EvolutionsHolder::UpdateText);
        _listening = true;
    }
    // Catches up on counts that changed while the holder was disabled and not subscribed.
    UpdateText();
}

void UI_EvolutionsHolder::OnDisable() {
    // The flag is set only once the registry was found, so the pointer is not null here.
    if (_listening) _dragons->OnAnyCountUpdated.Unsubscribe(this, &UI_EvolutionsHolder::UpdateText);
    _listening = false;
}

void UI_EvolutionsHolder::UpdateText() {
    if (!_text) return;
    _value.clear();
    // The registry is looked up in OnEnable, not here; until that succeeds the count reads 0.
    NumberText::Append(_value, _dragons ? _dragons->UnlockedCount() : 0);
    _value += '/';
    // Each line counts as two kinds, baby and adult: three entries give "/6".
    NumberText::Append(_value, static_cast<int>(_accumulations.size() * 2));
    _value += " Dragons Unlocked";
    if (_value != _text->Value()) _text->Value(_value);
}

}  // namespace Hatchvale
