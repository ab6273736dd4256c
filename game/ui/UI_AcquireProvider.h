#pragma once
// The price tag template for each resource a purchase is paid in. A value is the UI_Buy on a
// tag template's prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class UI_Buy;

class UI_AcquireProvider : public ObjectProvider<const ResourceType*, UI_Buy*> {};

}  // namespace Hatchvale
