#pragma once

namespace Hatchvale {

class UI_Buy;

// Places the price tag of a purchase and takes it away when the purchase completes.
class IAcquirableVisuals {
public:
    virtual ~IAcquirableVisuals() = default;
    // The tag now shown, or null.
    virtual UI_Buy* Buy() const = 0;
    virtual void Tick() = 0;
};

}  // namespace Hatchvale
