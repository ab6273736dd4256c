#pragma once
// How long an animation takes and how its percentage is shaped.
#include "engine/assets/DataAsset.h"
#include "engine/core/Curve.h"

namespace Hatchvale {

class DurationCurve : public engine::DataAsset {
public:
    float Duration = 1;  // seconds
    engine::Curve Curve = engine::Curve::Linear();

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration);
        v("Curve", Curve);
    }
};

}  // namespace Hatchvale
