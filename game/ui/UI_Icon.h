#pragma once
#include "game/core/Poolable.h"

namespace Hatchvale {

// One icon of a row that shows a count by switching icons on and off. Icons are pooled, so a row
// grows and shrinks without creating objects in steady play.
class UI_Icon : public Poolable {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace Hatchvale
