#pragma once
// The book page's production line template for each resource. A value is the UI_Accumulation on
// a line template's prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class UI_Accumulation;

class UI_AccumulationProvider : public ObjectProvider<const ResourceType*, UI_Accumulation*> {};

}  // namespace Hatchvale
