#pragma once
// Where a pet's dragon rests and shows its store: the production panel and a marker that rises out
// of the ground as the store fills, from 3.7 units under it when empty to ground level when full.
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class ResourceAccumulator;
class IStoreView;

class Nest : public engine::Component {
public:
    static constexpr float EMPTY_HEIGHT = -3.7f;

    // Shows `accumulator` from now on (the baby's, later the adult's).
    void Set(ResourceAccumulator& accumulator);
    // The adult hovering over the nest and leaving it; the nest looks the same either way.
    void Show() {}
    void Hide() {}

    ResourceAccumulator* Accumulator() const { return _resourceAccumulator; }
    // The marker's world height for a store filled to `t` (0 ... 1).
    static float MarkerHeight(float t) { return EMPTY_HEIGHT - EMPTY_HEIGHT * t; }

    void Update() override;

    // Authored; the panel may be left out.
    void SetAccumulator(IStoreView* accumulator) { _accumulator = accumulator; }
    void SetMarker(engine::Transform* marker) { _transform = marker; }
    engine::Transform* Marker() const { return _transform; }

private:
    IStoreView* _accumulator = nullptr;
    engine::Transform* _transform = nullptr;
    ResourceAccumulator* _resourceAccumulator = nullptr;
    int _max = 0;
};

}  // namespace Hatchvale
