#pragma once
// The squares where the player pays for a locked land: one at the middle of each of its four
// edges, on the far side of the edge. A pad is live (its trigger on, its mark shown) only while
// the land across that edge is open and the purchase is one that is paid, so a player standing
// at a corner, or beside a land that is still for sale, pays nothing. Pads never overlap, so a
// player stands on at most one at a time.
//
// Cost: four neighbour reads a frame while the land is for sale; a trigger is switched only when
// its pad changes.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Hatchvale {

class LandNeighbours;

class PayPads : public engine::Component {
public:
    static constexpr int COUNT = 4;  // by the sides of LandNeighbours: forward, back, right, left

    struct Pad {
        engine::Collider* trigger = nullptr;
        engine::SceneObject* mark = nullptr;
    };

    void SetPad(int side, Pad pad);
    // The land whose edges the pads stand on; read live from then on.
    void Initialize(const LandNeighbours& neighbours) { _neighbours = &neighbours; }
    // Whether the purchase is paid on the pads at all (one reached by a count needs none).
    void Paid(bool paid);
    // Brings every pad in line with the lands around; call once a frame while for sale.
    void Tick();
    // Every pad off, for good or until the next Paid(true).
    void Hide();

    bool Live(int side) const { return side >= 0 && side < COUNT && _live[static_cast<std::size_t>(side)]; }
    // Counts every pad's switches on and off, so a reader of many lands' pads knows when to look again.
    static std::uint64_t Changes() { return _changes; }
    // The live pad nearest to `from` (its mark's world position); false when none is live.
    bool Nearest(engine::Vec3 from, engine::Vec3& at) const;
    // Whether Nearest finds a pad, wherever it is asked from.
    bool AnyLive() const;

private:
    void Show(int side, bool live);

    std::array<Pad, COUNT> _pads{};
    std::array<bool, COUNT> _live{};
    const LandNeighbours* _neighbours = nullptr;
    bool _paid = false;
    static inline std::uint64_t _changes = 0;
};

}  // namespace Hatchvale
