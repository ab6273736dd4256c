#pragma once
// Position, Euler-angle (degrees) or scale end points of an animation.
#include "engine/assets/DataAsset.h"
#include "engine/core/Math.h"

namespace Hatchvale {

class Vector3FromTo : public engine::DataAsset {
public:
    engine::Vec3 From{};
    engine::Vec3 To{};

    template <class V>
    void Fields(V& v) {
        v("From", From);
        v("To", To);
    }
};

}  // namespace Hatchvale
