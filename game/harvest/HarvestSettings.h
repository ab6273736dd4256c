#pragma once
// Sizes one kind of harvestable: what a full harvest pays before the multiplier, how many hits it
// takes, and how long it takes to regrow (also how long a half-harvested one waits before it
// resets).
#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "game/core/AssetBounds.h"

namespace Hatchvale {

class HarvestSettings : public engine::DataAsset {
public:
    int Balance = 0;
    int Health = 4;      // hits of one full harvest; at least 1
    float Duration = 0;  // seconds

    template <class V>
    void Fields(V& v) {
        v("Balance", Balance, engine::Range{0, AssetBounds::MAX_PAYOUT});
        v("Health", Health, engine::Range{1, AssetBounds::MAX_HITS});
        v("Duration", Duration, engine::Range{0.f, AssetBounds::MAX_SECONDS});
    }
};

}  // namespace Hatchvale
