#pragma once
// An arrow that points the player at the cheapest land on sale that can be paid on a pad now: the
// first steps' hint points there from around the player, and during play an arrow at the screen's
// edge points there while that pad is off screen (only at lands the player can afford).
//
// Which land that is depends on what each land owes, which pads are live and the balances, never
// on where the player stands; so the land is chosen again, in one pass over a table of the map's
// locked states made once per map, only on a frame after one of those changed (told by the change
// counts of purchases, pads and lands, and the balances read a frame before). The chosen land's
// nearest pad is measured every frame. Nothing is allocated in steady play.
//
// Neither arrow sits on a counter or a button (a ScreenKeepOut): the edge arrow slides in along
// its way towards the screen's middle until it is clear. An arrow can be told to give way to
// another, so that one arrow shows at a time.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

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
    engine::RectTransform* Arrow() const { return _arrow; }
    void SetPlacement(Placement placement) { _placement = placement; }
    // In canvas units.
    void SetDistance(float distance) { _distance = distance; }
    // Only lands whose price the player holds in full.
    void SetAffordableOnly(bool affordable) { _affordableOnly = affordable; }
    // Hidden while `other` shows its arrow.
    void SetGiveWayTo(const UI_LandArrow* other) { _giveWayTo = other; }
    // Whether the arrow is on screen now.
    bool Shown() const;

    // The pad pointed at this frame, if any.
    bool HasTarget() const { return _hasTarget; }
    engine::Vec3 Target() const { return _target; }

    void LateUpdate() override;

private:
    // What the choice of land was made from.
    struct Inputs {
        std::uint64_t purchases = 0, pads = 0, lands = 0;
        const void* resources = nullptr;
        bool operator==(const Inputs&) const = default;
    };

    const Map* CurrentMap() const;
    void Index(const Map& map);
    // Whether anything the choice depends on moved since it was made (and notes it, if so).
    bool Changed();
    // The cheapest land on sale with a live pad (and affordable, if asked): first of the
    // cheapest in the map's order; null when there is none.
    const LandLockedState* Choose() const;
    // Moves `at` back along `direction` until an arrow of `size` there covers no keep-out area.
    engine::Vec2 ClearOfKeepOuts(engine::Vec2 at, engine::Vec2 direction, engine::Vec2 size);

    engine::RectTransform* _arrow = nullptr;
    Placement _placement = Placement::AroundPlayer;
    float _distance = 120;
    bool _affordableOnly = false;
    const UI_LandArrow* _giveWayTo = nullptr;

    engine::Ref<engine::SceneObject> _indexed;  // the map the table is for
    std::size_t _landCount = 0;
    std::vector<LandLockedState*> _locked;
    Inputs _choiceInputs;
    std::vector<int> _choiceBalances;  // read only when only affordable lands count
    bool _chosen = false;              // whether _choice is up to date
    const LandLockedState* _choice = nullptr;
    bool _hasTarget = false;
    engine::Vec3 _target{};

    // What the arrow was last placed from; while all of it holds and nothing has moved the arrow
    // since, it stands where it is.
    struct Placed {
        bool hasTarget = false, givingWay = false;
        Placement placement = Placement::AroundPlayer;
        float distance = 0;
        engine::Vec3 player{}, target{};
        const engine::Camera* camera = nullptr;
        std::uint64_t view = 0, keepOuts = 0;
    };
    bool StillPlaced(const Placed& now) const;
    Placed _placed;
    bool _placedValid = false;
    bool _placedShown = false;
    std::uint64_t _placedAt = 0;  // the transforms' count after the arrow was last placed
};

}  // namespace Hatchvale
