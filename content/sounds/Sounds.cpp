/*
 * Registers each clip under its name with a length known at once and a callback that renders the
 * samples later.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Clips.h"
#include "content/sounds/Synth.h"

namespace Hatchvale::Content {

namespace {

// Measured now, made when first heard.
void Add(std::deque<engine::AudioClip>& clips, const char* name, void (*make)(Track&)) {
    // The maker runs here only for its length and again in the callback for the samples, so it
    // must reach the same length both times.
    Track measured = Track::Measuring();
    make(measured);
    // The callback captures only the function pointer, by value, so it outlives this call.
    clips.emplace_back(name, measured.Size(), SAMPLE_RATE, [make] {
        Track track;
        make(track);
        return track.Take();
    });
}

}  // namespace

void MakeSounds(std::deque<engine::AudioClip>& clips) {
    Add(clips, "Unlock", MakeUnlock);
    Add(clips, "Report", MakeReport);
    Add(clips, "Fanfare", MakeFanfare);
    Add(clips, "Collect", MakeCollect);
    Add(clips, "Pickup", MakePickup);
    Add(clips, "Hit", MakeHit);
    Add(clips, "Pop", MakePop);
    Add(clips, "Portal", MakePortal);
    Add(clips, "Music", MakeMusic);
    Add(clips, "Hatch", MakeHatch);
    Add(clips, "Evolve", MakeEvolve);
}

}  // namespace Hatchvale::Content
