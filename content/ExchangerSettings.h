#pragma once
// An exchanger as authored in assets/Exchangers/<Name>.json: what it takes, what it gives, and
// how much of each per exchange.
#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "game/core/AssetBounds.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale::Content {

class ExchangerSettings : public engine::DataAsset {
public:
    const ResourceType* From = nullptr;
    const ResourceType* To = nullptr;
    int Required = 0;
    int Gain = 0;

    template <class V>
    void Fields(V& v) {
        v("From", From);
        v("To", To);
        v("Required", Required, engine::Range{1, AssetBounds::MAX_PRICE});
        v("Gain", Gain, engine::Range{1, AssetBounds::MAX_PRICE});
    }
};

}  // namespace Hatchvale::Content
