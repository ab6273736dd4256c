#pragma once
// The looks of chests, settings and upgrades: the chest icons closed and open, the settings gear
// and the upgrades building's model.
#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

void MakeRewardLooks(engine::LookLibrary& library);

}  // namespace Hatchvale::Content
