#pragma once
// Marks the part of the level report that holds the unlocks grid; the report finds it by
// class.
#include "engine/scene/Component.h"

namespace Hatchvale {

class UI_Unlocks : public engine::Component {};

}  // namespace Hatchvale
