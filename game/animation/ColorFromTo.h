#pragma once
// Colour end points of an animation.
#include "engine/assets/DataAsset.h"
#include "engine/core/Math.h"

namespace Hatchvale {

class ColorFromTo : public engine::DataAsset {
public:
    engine::Rgba From{};
    engine::Rgba To{};

    template <class V>
    void Fields(V& v) {
        v("From", From);
        v("To", To);
    }
};

}  // namespace Hatchvale
