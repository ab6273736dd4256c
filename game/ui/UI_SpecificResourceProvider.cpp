/*
 * Finds the entry that particles of a kind fly to, and its world position, by searching the
 * hand-placed entries before asking the strip.
 */
#include "game/ui/UI_SpecificResourceProvider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/ui/UI_Resource.h"
#include "game/ui/UI_Resources.h"

namespace Hatchvale {

UI_Resource* UI_SpecificResourceProvider::Get(const ResourceType* type) const {
    for (UI_Resource* entry : _discludes)
        if (entry && entry->Type() == type) return entry;
    // Reached only when no hand-placed entry matches, so those kinds never set off the strip's
    // warning.
    if (_resources) return _resources->Get(type);
    Debugger::Logger<WarningLogger>().Log("UI_SpecificResourceProvider :: has no resource strip. Must Fix.", &Object());
    return nullptr;
}

std::optional<engine::Vec3> UI_SpecificResourceProvider::AttractionPosition(const ResourceType* type) const {
    const UI_Resource* entry = Get(type);
    if (!entry || !entry->IsActiveAndEnabled() || !entry->Attraction()) return std::nullopt;
    return entry->Attraction()->Position();
}

}  // namespace Hatchvale
