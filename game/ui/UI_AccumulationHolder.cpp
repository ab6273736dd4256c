/*
 * Builds production lines from per-resource templates and remembers each one taken, so that Clear
 * can return them all to their pools.
 */
#include "game/ui/UI_AccumulationHolder.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/AccumulationSettings.h"
#include "game/ui/UI_Accumulation.h"
#include "game/ui/UI_AccumulationProvider.h"

namespace Hatchvale {

void UI_AccumulationHolder::Clear() {
    for (UI_Accumulation* line : _accumulations)
        if (line) line->Return(PoolCopy::Hidden, PoolParent::Detach);
    _accumulations.clear();
}

// Appends to the lines already held; call Clear first to replace them.
void UI_AccumulationHolder::Add(const AccumulationSettings& settings) {
    if (!_provider) return;
    for (const AccumulationResourceSettings& resource : settings.ResourceSettings()) {
        UI_Accumulation* lineTemplate = _provider->Get(resource.Resource);
        // A resource without a template is skipped, so there can be fewer lines than resources.
        if (!lineTemplate) continue;
        UI_Accumulation* line = lineTemplate->Get<UI_Accumulation>(&GetTransform(), PoolReset::Local, PoolCopy::Active);
        if (!line) continue;
        line->Reset();
        line->Initialize(resource, settings.Rate());
        _accumulations.push_back(line);
    }
}

}  // namespace Hatchvale
