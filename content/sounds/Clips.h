#pragma once
// The clip makers, one per sound, each returning its samples at SAMPLE_RATE.
#include <vector>

namespace Hatchvale::Content {

// Effects of the map and the interface.
std::vector<float> MakeUnlock();
std::vector<float> MakeReport();
std::vector<float> MakeFanfare();
std::vector<float> MakeCollect();
std::vector<float> MakePickup();
std::vector<float> MakeHit();
std::vector<float> MakePop();
std::vector<float> MakePortal();
// Effects of the dragons.
std::vector<float> MakeHatch();
std::vector<float> MakeEvolve();
// The background music, a loop whose end runs into its start.
std::vector<float> MakeMusic();

}  // namespace Hatchvale::Content
