#pragma once
// The nest panel's line template for each resource a nest produces. A value is the
// UI_CurrentAccumulation on a line template's prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class UI_CurrentAccumulation;

class UI_CurrentAccumulationProvider : public ObjectProvider<const ResourceType*, UI_CurrentAccumulation*> {};

}  // namespace Hatchvale
