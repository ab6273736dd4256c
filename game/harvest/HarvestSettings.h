#pragma once
// Sizes one kind of harvestable: what a full harvest pays before the multiplier, how many hits it
// takes, and how long it takes to regrow (also how long a half-harvested one waits before it
// resets).
#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class HarvestSettings : public engine::DataAsset {
public:
    int Balance = 0;
    int Health = 4;        // hits of one full harvest; at least 1
    float Duration = 0;    // seconds

    template <class V>
    void Fields(V& v) {
        v("Balance", Balance);
        v("Health", Health);
        v("Duration", Duration);
    }
};

}  // namespace Hatchvale
