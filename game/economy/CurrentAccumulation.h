#pragma once
// One resource pile of a dragon's store. It grows by its settings' Amount per period up to Max and
// is paid out whole: to a harvester with one flying particle, or, for passive income, straight into
// the balance without one. A pile holding less than Amount cannot be claimed, so a record whose Max
// is below its Amount fills to Max and stays there.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/economy/AccumulationSettings.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class IResourceParticlePlayer;

class CurrentAccumulation {
public:
    // `player` may be null (no particle); `settings` belongs to the dragon kind, which outlives us.
    CurrentAccumulation(const AccumulationResourceSettings& settings, IResourceParticlePlayer* player)
        : _settings(&settings), _player(player) {}

    // Raised after Current grew.
    engine::Signal<> OnUpdated;
    // Raised after Current was paid out.
    engine::Signal<> OnClaimed;

    int Current() const { return _current; }
    const AccumulationResourceSettings& Settings() const { return *_settings; }
    bool IsFull() const { return _current >= _settings->Max; }

    // One period's growth, clamped into 0 ... Max; nothing once full.
    void Accumulate();
    // Pays the pile to the balance with one particle from the harvester, standing at `harvester`,
    // to the display.
    void Claim(engine::Vec3 harvester);
    // Pays the pile to the balance without a particle (passive income); `at` (the detector, or
    // null) is not used.
    void Claim(const engine::Transform* at);

private:
    bool Pay();

    const AccumulationResourceSettings* _settings;
    IResourceParticlePlayer* _player;
    int _current = 0;
};

}  // namespace Hatchvale
