#include "content/sounds/Clips.h"

#include <algorithm>

#include "content/sounds/Synth.h"

namespace Hatchvale::Content {

// The last coins land (E, B), the land pops up, and it opens: C, E, G.
void MakeUnlock(Track& unlock) {
    AddPing(unlock, 0.00f, 1318.5f, 0.22f);
    AddPing(unlock, 0.07f, 1975.5f, 0.2f);
    AddPop(unlock, 0.12f, 0.3f);
    AddTone(unlock, 0.18f, 0.35f, 523.25f, 0.3f);
    AddTone(unlock, 0.26f, 0.35f, 659.25f, 0.3f);
    AddTone(unlock, 0.34f, 0.45f, 783.99f, 0.3f);
}

// A bright major chord, struck at once: G, B, D, G.
void MakeReport(Track& report) {
    for (float f : {392.0f, 493.88f, 587.33f, 783.99f}) AddTone(report, 0, 0.9f, f, 0.2f);
}

// The level's cheer: a quick rising run to a held major chord, with sparkling pings over it.
void MakeFanfare(Track& fanfare) {
    const float run[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int k = 0; k < 4; ++k) AddTone(fanfare, 0.08f * static_cast<float>(k), 0.25f, run[k], 0.22f);
    for (float f : {523.25f, 659.25f, 783.99f, 1046.5f}) AddTone(fanfare, 0.34f, 1.0f, f, 0.16f);
    AddPing(fanfare, 0.40f, 2093.0f, 0.12f);
    AddPing(fanfare, 0.55f, 2637.0f, 0.1f);
    AddPing(fanfare, 0.70f, 3136.0f, 0.08f);
}

// A high blip as a burst reaches the strip.
void MakeCollect(Track& collect) { AddTone(collect, 0, 0.12f, 1046.5f, 0.25f); }

// A then E: something picked up.
void MakePickup(Track& pickup) {
    AddTone(pickup, 0.00f, 0.2f, 880.0f, 0.3f);
    AddTone(pickup, 0.06f, 0.3f, 1318.5f, 0.3f);
}

// The woody thock of a swing landing: a short burst of dull noise over a low knock that drops
// in pitch.
void MakeHit(Track& hit) {
    Noise noise;
    float dull = 0;
    AddGlide(hit, 0, 0.2f, 230, 125, 30, [&](float t, float phase) {
        dull += 0.3f * (noise.Next() - dull);
        const float attack = std::min(1.0f, t / 0.001f);
        return attack * (0.45f * dull * std::exp(-t * 70) + 0.6f * std::exp(-t * 24) * std::sin(phase) +
                         0.15f * std::exp(-t * 50) * std::sin(phase * 2.7f));
    });
}

// A rising shimmer: an open fifth gliding up with a tremolo, sprinkled with high glints.
void MakePortal(Track& portal) {
    constexpr float LENGTH = 1.5f;
    AddGlide(portal, 0, LENGTH, 330, 1100, 1.2f, [](float t, float phase) {
        const float in = std::min(1.0f, t / 0.3f);
        const float out = std::min(1.0f, (LENGTH - t) / 0.5f);
        const float tremolo = 0.75f + 0.25f * std::sin(2 * engine::PI * 9 * t);
        const float tone = 0.5f * std::sin(phase) + 0.3f * std::sin(phase * 1.5f) + 0.2f * std::sin(phase * 2) +
                           0.1f * std::sin(phase * 3);
        return 0.35f * in * out * tremolo * tone;
    });
    for (int k = 0; k < 10; ++k)
        AddPing(portal, 0.1f + 0.11f * static_cast<float>(k), 1800 + 160 * static_cast<float>(k), 0.05f);
}

// A button pressed.
void MakePop(Track& pop) { AddPop(pop, 0, 0.45f); }

}  // namespace Hatchvale::Content
