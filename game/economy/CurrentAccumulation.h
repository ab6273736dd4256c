#pragma once
// One resource pile of a dragon's store. It grows by its settings' Amount per period up to Max and
// is paid out whole: to a harvester with one flying particle, or, for passive income, straight into
// the balance without one. A pile holding less than Amount cannot be claimed, so a record whose Max
// is below its Amount fills to Max and stays there.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/economy/AccumulationSettings.h"
#include "game/persistence/PreferencesIntPersistence.h"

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
    // `periods` periods' growth at once (the time the game was closed), clamped likewise; returns
    // what the pile gained.
    int AccumulatePeriods(long long periods);
    // Keeps the pile under `key` from now on: it starts from what is saved there (clamped into
    // 0 ... Max) and saves every change, so a store comes back as it was left.
    void Persist(std::string key);
    // Pays the pile to the balance with one particle from the harvester, standing at `harvester`,
    // to the display.
    void Claim(engine::Vec3 harvester);
    // Pays the pile to the balance without a particle (passive income); `at` (the detector, or
    // null) is not used.
    void Claim(const engine::Transform* at);

private:
    bool Pay();
    void Save();

    const AccumulationResourceSettings* _settings;
    IResourceParticlePlayer* _player;
    int _current = 0;
    std::optional<PreferencesIntPersistence> _persistence;
};

}  // namespace Hatchvale
