/*
 * Leaves the reparenting to the object's own transform; the true it passes keeps the world
 * position.
 */
#include "game/map/Placeable.h"

#include "engine/scene/Transform.h"

namespace Hatchvale {

void Placeable::Place(engine::Transform& parent) { GetTransform().SetParent(&parent, true); }

}  // namespace Hatchvale
