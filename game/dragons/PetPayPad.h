#pragma once
// The gold square where the player pays for a pet's egg and for its baby's evolution: the pet
// takes payment only from a player standing on it, as a land does on its pads, so walking past a
// pet never spends a balance. It is live (its trigger on, its mark shown) only while a price is.
// It stands near the middle of the pet's land, beside the nest, clear of the pads at the land's
// edges and of the things in its corners.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Hatchvale {

class HarvesterDetector;

class PetPayPad : public engine::Component {
public:
    static constexpr float SIDE = 1.1f;         // the pad's side
    static constexpr float FROM_MIDDLE = 0.7f;  // its centre, along both axes, from the land's middle
    static constexpr float CLEAR_OF_NEST = 1.1f;

    // Picks the spot (one of four around the land's middle) nearest the pet that keeps clear of
    // the nest; `pet` is a world position.
    void Place(engine::Vec3 landMiddle, engine::Vec3 pet);
    void Live(bool live);
    bool Live() const { return _live; }
    HarvesterDetector* Detector() const { return _detector; }

    // Authored.
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    void SetTrigger(engine::Collider* trigger) { _trigger = trigger; }
    void SetMark(engine::SceneObject* mark) { _mark = mark; }
    void SetNest(engine::SceneObject* nest) { _nest = nest; }

private:
    HarvesterDetector* _detector = nullptr;
    engine::Collider* _trigger = nullptr;
    engine::SceneObject* _mark = nullptr;
    engine::SceneObject* _nest = nullptr;
    bool _live = true;  // the mark is shown until the pet starts, so the map's theme colours it
};

}  // namespace Hatchvale
