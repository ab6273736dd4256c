#include "content/sounds/Clips.h"
#include "content/sounds/Synth.h"

namespace Hatchvale::Content {

// Twelve seconds of soft pads over a slow bass, with a quiet arpeggio: C, Am, F, G, then again.
void MakeMusic(Track& music) {
    constexpr float CHORD = 3.0f;
    const int chords[4][4] = {{48, 52, 55, 59}, {45, 48, 52, 55}, {41, 45, 48, 52}, {43, 47, 50, 52}};
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    music.Reach(SamplesOf(4 * CHORD));
    for (int c = 0; c < 4; ++c) {
        const float at = static_cast<float>(c) * CHORD;
        for (int note : chords[c]) AddNote(music, at, CHORD, Midi(note), 0.09f, 0.9f, 1.6f, 0.05f);
        AddNote(music, at, CHORD, Midi(chords[c][0] - 12), 0.16f, 0.08f, 0.8f, 0.35f);
        for (int step = 0; step < 8; ++step)
            AddNote(music, at + 0.375f * static_cast<float>(step), 0.1f, Midi(chords[c][pattern[step]] + 12), 0.06f,
                    0.006f, 0.9f, 3.0f);
    }
    Normalise(music, 0.6f);
}

}  // namespace Hatchvale::Content
