/*
 * Turns how full a store is into the height of the marker. Set has to come first; until then
 * Update leaves the marker alone.
 */
#include "game/dragons/Nest.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/dragons/IStoreView.h"
#include "game/dragons/ResourceAccumulator.h"

namespace Hatchvale {

void Nest::Set(ResourceAccumulator& accumulator) {
    _resourceAccumulator = &accumulator;
    // Read once here, so Update measures against the capacity at this moment.
    _max = accumulator.GetTotalMax();
    if (_accumulator) {
        _accumulator->Clear();
        _accumulator->Initialize(accumulator);
    }
}

void Nest::Update() {
    if (!_resourceAccumulator || !_transform) return;
    const float t =
        _max > 0 ? std::clamp(static_cast<float>(_resourceAccumulator->GetTotalCurrent()) / static_cast<float>(_max),
                              0.0f, 1.0f)
                 : 0.0f;
    // 25 of 100 gives t = 0.25 and a height of -2.775; x and z stay.
    engine::Vec3 at = _transform->Position();
    at.y = MarkerHeight(t);
    _transform->Position(at);
}

}  // namespace Hatchvale
