#pragma once
// A pooled card of the upgrades panel that shows one upgrade.
#include "game/core/Poolable.h"

namespace Hatchvale {

class Upgrade;

class UI_Upgrade : public Poolable {
public:
    virtual void Initialize(Upgrade* upgrade) = 0;

protected:
    UI_Upgrade() = default;
};

}  // namespace Hatchvale
