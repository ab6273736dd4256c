#pragma once
// How long an animation takes and how its percentage is shaped.
#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Curve.h"
#include "game/core/AssetBounds.h"

namespace Hatchvale {

class DurationCurve : public engine::DataAsset {
public:
    float Duration = 1;  // seconds
    engine::Curve Curve = engine::Curve::Linear();

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration, engine::Range{0.f, AssetBounds::MAX_SECONDS});
        v("Curve", Curve);
    }
};

}  // namespace Hatchvale
