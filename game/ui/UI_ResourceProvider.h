#pragma once
// The resource strip's entry template for each resource kind. A value is the UI_Resource on an
// entry template's prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class UI_Resource;

class UI_ResourceProvider : public ObjectProvider<const ResourceType*, UI_Resource*> {};

}  // namespace Hatchvale
