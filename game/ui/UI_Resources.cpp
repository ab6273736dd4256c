/*
 * Keeps one pooled entry on screen for each resource kind it can show. Awake builds the entries
 * from the balances as they stand. While the component is enabled, OnUpdated passes each changed
 * balance to Single, which adds, keeps or removes its entry. An addition ends in Arrange, so the
 * strip follows the order of Current() and not the order in which balances rose.
 */
#include "game/ui/UI_Resources.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/economy/DiscludeResources.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/ui/UI_Resource.h"
#include "game/ui/UI_ResourceProvider.h"

namespace Hatchvale {

void UI_Resources::Awake() {
    _resources = MonoServices::Get<Resources>();
    _dictionary.clear();
    if (_resources) {
        _dictionary.reserve(_resources->Current().size());
        Multiple(_resources->Current());
    }
}

void UI_Resources::OnEnable() {
    if (_resources) _resources->OnUpdated.Subscribe(this, &UI_Resources::Single);
}

void UI_Resources::OnDisable() {
    if (_resources) _resources->OnUpdated.Unsubscribe(this, &UI_Resources::Single);
}

void UI_Resources::Multiple(const std::vector<IResource*>& resources) {
    for (IResource* resource : resources)
        if (resource) Single(*resource);
}

void UI_Resources::Single(IResource& resource) {
    const ResourceType* type = resource.Get();
    if (_discludes && _discludes->Discluded(type)) return;

    // With a balance going from 0 to 5 nothing is found and an entry is taken below; from 5 to 3
    // the entry is found and left alone; from 3 to 0 it is found and given back.
    if (auto it = Find(type); it != _dictionary.end()) {
        if (resource.Balance() > 0) return;  // the entry keeps its own text up to date
        // Copied out first, because erase invalidates `it`.
        UI_Resource* entry = it->second;
        _dictionary.erase(it);
        entry->ReturnGains();
        entry->Return(PoolCopy::Hidden, PoolParent::Keep);
        return;
    }
    if (resource.Balance() <= 0 || !_provider || !_holder) return;
    UI_Resource* entryTemplate = _provider->Get(type);
    if (!entryTemplate) return;
    if (UI_Resource* entry =
            entryTemplate->Get<UI_Resource>(&_holder->GetTransform(), PoolReset::Local, PoolCopy::Active)) {
        _dictionary.emplace_back(type, entry);
        Arrange();
    }
}

// The entries stand in the order of the resource kinds, however the balances arrived: the same
// place for a kind in every run.
void UI_Resources::Arrange() {
    if (!_resources) return;
    // Advances only for kinds that are shown, so places have no gaps: with three kinds and the
    // second at zero, the first and third get 0 and 1.
    int place = 0;
    for (const IResource* resource : _resources->Current()) {
        if (!resource) continue;
        if (auto it = Find(resource->Get()); it != _dictionary.end())
            it->second->GetTransform().SetSiblingIndex(place++);
    }
}

std::vector<std::pair<const ResourceType*, UI_Resource*>>::const_iterator UI_Resources::Find(
    const ResourceType* type) const {
    return std::find_if(_dictionary.begin(), _dictionary.end(),
                        [type](const auto& entry) { return entry.first == type; });
}

UI_Resource* UI_Resources::Get(const ResourceType* type) const {
    if (auto it = Find(type); it != _dictionary.end()) return it->second;
    Debugger::Logger<WarningLogger>().Log("Such UI_Resource Doesn't Exist In Dictionary. Returning Null. Should Fix.");
    return nullptr;
}

}  // namespace Hatchvale
