#pragma once
// The clip makers, one per sound, each adding its samples at SAMPLE_RATE to an empty track.

namespace Hatchvale::Content {

class Track;

// Effects of the map and the interface.
void MakeUnlock(Track& track);
void MakeReport(Track& track);
void MakeFanfare(Track& track);
void MakeCollect(Track& track);
void MakePickup(Track& track);
void MakeHit(Track& track);
void MakePop(Track& track);
void MakePortal(Track& track);
// Effects of the dragons.
void MakeHatch(Track& track);
void MakeEvolve(Track& track);
// The background music, a loop whose end runs into its start.
void MakeMusic(Track& track);

}  // namespace Hatchvale::Content
