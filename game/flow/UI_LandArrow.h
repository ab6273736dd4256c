#pragma once
// An arrow that points the player at the cheapest land on sale that can be paid on a pad now: the
// first steps' hint points there from around the player, and during play an arrow at the screen's
// edge points there while that pad is off screen (only at lands the player can afford).
//
// Cost: one pass over the map's lands a frame, through a table of their locked states made once
// per map; nothing is allocated in steady play.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class LandLockedState;
class Map;

class UI_LandArrow : public engine::Component {
public:
    enum class Placement {
        AroundPlayer,  // always shown, `_distance` from the player towards the land
        AtScreenEdge,  // shown only while the pad is off screen, `_distance` in from the edge
    };

    void SetArrow(engine::RectTransform* arrow) { _arrow = arrow; }
    void SetPlacement(Placement placement) { _placement = placement; }
    // In canvas units.
    void SetDistance(float distance) { _distance = distance; }
    // Only lands whose price the player holds in full.
    void SetAffordableOnly(bool affordable) { _affordableOnly = affordable; }

    // The pad pointed at this frame, if any.
    bool HasTarget() const { return _hasTarget; }
    engine::Vec3 Target() const { return _target; }

    void LateUpdate() override;

private:
    const Map* CurrentMap() const;
    void Index(const Map& map);
    bool FindTarget(engine::Vec3 player);

    engine::RectTransform* _arrow = nullptr;
    Placement _placement = Placement::AroundPlayer;
    float _distance = 120;
    bool _affordableOnly = false;

    engine::Ref<engine::SceneObject> _indexed;  // the map the table is for
    std::size_t _landCount = 0;
    std::vector<LandLockedState*> _locked;
    bool _hasTarget = false;
    engine::Vec3 _target{};
};

}  // namespace Hatchvale
