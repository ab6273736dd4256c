#pragma once
// The idle income of a dragon kind, authored inside the kind's asset: every Rate seconds each
// listed resource grows by its Amount, up to its Max. Auto-collected resources go straight into
// the balance; the others wait in the dragon until the player comes by.
#include <utility>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "game/core/AssetBounds.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class AccumulationResourceSettings {
public:
    bool AutoCollect = false;
    const ResourceType* Resource = nullptr;
    int Amount = 0;  // added per period; also the least amount that can be claimed
    int Max = 0;     // the cap of the stored amount

    template <class V>
    void Fields(V& v) {
        v.Optional("AutoCollect", AutoCollect);
        v("Resource", Resource);
        v("Amount", Amount);
        v("Max", Max);
    }
};

class AccumulationSettings {
public:
    // The period, in seconds.
    float Rate() const { return _rate; }
    void Rate(float rate) { _rate = rate; }
    const std::vector<AccumulationResourceSettings>& ResourceSettings() const { return _settings; }
    void ResourceSettings(std::vector<AccumulationResourceSettings> settings) { _settings = std::move(settings); }

    template <class V>
    void Fields(V& v) {
        v("Rate", _rate, engine::Range{AssetBounds::MIN_PERIOD, AssetBounds::MAX_SECONDS});
        v("ResourceSettings", _settings);
    }

private:
    float _rate = 1;
    std::vector<AccumulationResourceSettings> _settings;
};

}  // namespace Hatchvale
