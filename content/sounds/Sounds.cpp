#include "content/sounds/Sounds.h"

#include "content/sounds/Clips.h"
#include "content/sounds/Synth.h"

namespace Hatchvale::Content {

void MakeSounds(std::deque<engine::AudioClip>& clips) {
    clips.emplace_back("Unlock", MakeUnlock(), SAMPLE_RATE);
    clips.emplace_back("Report", MakeReport(), SAMPLE_RATE);
    clips.emplace_back("Fanfare", MakeFanfare(), SAMPLE_RATE);
    clips.emplace_back("Collect", MakeCollect(), SAMPLE_RATE);
    clips.emplace_back("Pickup", MakePickup(), SAMPLE_RATE);
    clips.emplace_back("Hit", MakeHit(), SAMPLE_RATE);
    clips.emplace_back("Pop", MakePop(), SAMPLE_RATE);
    clips.emplace_back("Portal", MakePortal(), SAMPLE_RATE);
    clips.emplace_back("Music", MakeMusic(), SAMPLE_RATE);
    clips.emplace_back("Hatch", MakeHatch(), SAMPLE_RATE);
    clips.emplace_back("Evolve", MakeEvolve(), SAMPLE_RATE);
}

}  // namespace Hatchvale::Content
