#pragma once
// The card template for each upgrade. A value is the UI_Upgrade on a card template's prototype,
// which is what its pool is taken from.
#include "game/core/ObjectProvider.h"

namespace Hatchvale {

class Upgrade;
class UI_Upgrade;

class UI_UpgradeProvider : public ObjectProvider<const Upgrade*, UI_Upgrade*> {};

}  // namespace Hatchvale
