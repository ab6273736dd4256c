#pragma once
// The starting balance of each resource kind: the balance of a fresh install and the one a
// balance goes back to when the save is wiped. A kind no group names starts at 0.
#include "game/core/ObjectProvider.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class BalanceProvider : public ObjectProvider<const ResourceType*, int> {};

}  // namespace Hatchvale
