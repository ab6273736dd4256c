#pragma once
// Marks the player's character: every trigger that reacts to the player asks whether the entering
// body carries one of these.
#include "engine/scene/Component.h"

namespace Hatchvale {

class Harvester : public engine::Component {};

}  // namespace Hatchvale
