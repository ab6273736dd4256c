#pragma once
// The report grid's cell template for each dragon kind. A value is the UI_Unlock on a cell
// template's prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/dragons/DragonType.h"

namespace Hatchvale {

class UI_Unlock;

class UI_UnlocksProvider : public ObjectProvider<const DragonType*, UI_Unlock*> {};

}  // namespace Hatchvale
