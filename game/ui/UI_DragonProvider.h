#pragma once
// The book's page template for each dragon kind. A value is the UI_Dragon on a page template's
// prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/dragons/DragonType.h"

namespace Hatchvale {

class UI_Dragon;

class UI_DragonProvider : public ObjectProvider<const DragonType*, UI_Dragon*> {};

}  // namespace Hatchvale
