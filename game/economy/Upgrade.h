#pragma once
// Something the upgrades building sells. Upgrades are shared, authored records that live for the
// run; their progress is kept in the store.
#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class Upgrade : public engine::DataAsset {
public:
    // One purchase, without checking CanBuy (the panel asks first).
    virtual void Buy() = 0;
    // Back to the saved (after a wipe: the starting) state.
    virtual void Reset() = 0;
    virtual bool CanBuy() const = 0;

protected:
    Upgrade() = default;
};

}  // namespace Hatchvale
