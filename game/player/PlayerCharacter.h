#pragma once
// Marks a body as the player's character for the triggers that react to the player; only its
// object's position is read. The game's player is a Harvester, which is one, so the purchases,
// the buildings and the detector recognise the player without knowing how it harvests.
#include "engine/scene/Component.h"

namespace Hatchvale {

class PlayerCharacter : public engine::Component {};

}  // namespace Hatchvale
