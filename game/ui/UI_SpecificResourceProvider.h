#pragma once
// Where the resource particles of a kind fly to: a fixed entry placed by hand for a kind the
// automatic strip leaves out, otherwise the strip's entry of that kind.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/MonoService.h"

namespace Hatchvale {

class ResourceType;
class UI_Resource;
class UI_Resources;

class UI_SpecificResourceProvider : public MonoService {
public:
    // The entry particles of `type` fly to, or null (the strip warns).
    UI_Resource* Get(const ResourceType* type) const;
    // The world position of that entry's attraction point, only while the entry is shown: a
    // particle with nowhere to go goes back to its pool instead.
    std::optional<engine::Vec3> AttractionPosition(const ResourceType* type) const;

    // Authored.
    void SetResources(UI_Resources* resources) { _resources = resources; }
    void SetDiscludes(std::vector<UI_Resource*> discludes) { _discludes = std::move(discludes); }

protected:
    // Everything it needs is authored; there is nothing to set up.
    void Initialization() override {}

private:
    UI_Resources* _resources = nullptr;
    std::vector<UI_Resource*> _discludes;
};

}  // namespace Hatchvale
