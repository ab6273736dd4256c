#pragma once
// The burst template of each resource kind. A value is the ResourceParticle on a template's
// prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class ResourceParticle;

class ResourceParticleProvider : public ObjectProvider<const ResourceType*, ResourceParticle*> {};

}  // namespace Hatchvale
