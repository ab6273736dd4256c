#pragma once
// The evolutions screen's entry template for each evolution line. A value is the UI_Evolution on
// an entry template's prototype, which is what its pool is taken from.
#include "game/core/ObjectProvider.h"
#include "game/dragons/DragonEvolutionSettings.h"

namespace Hatchvale {

class UI_Evolution;

class UI_EvolutionProvider : public ObjectProvider<const DragonEvolutionSettings*, UI_Evolution*> {};

}  // namespace Hatchvale
