#pragma once
// A scale animation in one asset: how long, from which scale to which, and how the progress is
// shaped.
#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "game/core/AssetBounds.h"

namespace Hatchvale {

class Vector3AnimationSettings : public engine::DataAsset {
public:
    float Duration = 1;  // seconds of scaled game time
    engine::Vec3 From{};
    engine::Vec3 To{1, 1, 1};
    engine::Curve AnimationCurve = engine::Curve::Linear();

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration, engine::Range{0.f, AssetBounds::MAX_SECONDS});
        v("From", From);
        v("To", To);
        v("AnimationCurve", AnimationCurve);
    }
};

}  // namespace Hatchvale
