#include <algorithm>
#include <cmath>

#include "content/sounds/Clips.h"
#include "content/sounds/Synth.h"

namespace Hatchvale::Content {

// The shell cracks, then a bright little rising call.
void MakeHatch(Track& hatch) {
    AddPop(hatch, 0, 0.35f);
    AddGlide(hatch, 0.08f, 0.45f, 520, 1040, 6, [](float t, float phase) {
        return 0.3f * std::min(1.0f, t / 0.02f) * std::exp(-t * 5) * std::sin(phase);
    });
}

// A rising arpeggio that ends on a held chord: G, B, D, G.
void MakeEvolve(Track& evolve) {
    for (int k = 0; k < 4; ++k)
        AddTone(evolve, 0.09f * static_cast<float>(k), 0.7f,
                Midi(67 + (k == 1   ? 4
                           : k == 2 ? 7
                           : k == 3 ? 12
                                    : 0)),
                0.22f);
}

}  // namespace Hatchvale::Content
