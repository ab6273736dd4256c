/*
 * Looks a level's map template up by name; each call overwrites the earlier result.
 */
#include "game/flow/MapLevel.h"

#include "engine/scene/TemplateLibrary.h"

namespace Hatchvale {

bool MapLevel::BindMap(const engine::TemplateLibrary& templates) const {
    _map = templates.Find(MapTemplate);
    return _map != nullptr;
}

}  // namespace Hatchvale
