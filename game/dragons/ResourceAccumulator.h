#pragma once
// A dragon's store: one pile per resource of its kind's accumulation settings. Every Rate seconds
// of game time each pile grows once (a long frame still counts one period, the surplus is dropped);
// passive-income piles are paid out at once, the others wait for a harvester inside the dragon's
// detector. Built once per dragon; ticking allocates nothing.
#include <deque>
#include <string>
#include <vector>

#include "game/economy/AccumulationSettings.h"
#include "game/economy/CurrentAccumulation.h"

namespace Hatchvale {

class DragonType;
class PlayerCharacter;
class HarvesterDetector;
class IResourceParticlePlayer;

class ResourceAccumulator {
public:
    // What one pile gained while the game was closed.
    struct Gain {
        const ResourceType* resource = nullptr;
        int amount = 0;
    };

    // `detector` and `player` may be null (nothing is handed to a harvester, no particles).
    ResourceAccumulator(const DragonType& type, HarvesterDetector* detector, IResourceParticlePlayer* player);
    ResourceAccumulator(const ResourceAccumulator&) = delete;
    ResourceAccumulator& operator=(const ResourceAccumulator&) = delete;

    void Tick();
    // The piles that wait for a harvester are kept under `prefix` + the resource's name.
    void Persist(const std::string& prefix);
    // The growth of `seconds` of absence at the usual rate, up to the usual limits, for the piles
    // that wait for a harvester (passive income is paid only while the game runs); what each
    // gained, leaving out piles that gained nothing.
    std::vector<Gain> CatchUp(double seconds);
    void Claim(const PlayerCharacter& harvester);

    // Every non-passive pile is at its Max; true when there is none.
    bool IsFull() const;
    // Sums over the piles that wait for a harvester.
    int GetTotalCurrent() const;
    int GetTotalMax() const;

    // While false, only passive-income piles grow.
    bool Accumulate() const { return _accumulate; }
    void Accumulate(bool accumulate) { _accumulate = accumulate; }
    // While false, nothing is handed to a harvester.
    bool Collect() const { return _collect; }
    void Collect(bool collect) { _collect = collect; }

    const AccumulationSettings& Settings() const { return *_settings; }
    std::deque<CurrentAccumulation>& Accumulations() { return _accumulations; }
    const std::deque<CurrentAccumulation>& Accumulations() const { return _accumulations; }
    // A deque: the piles carry signals, which never move, and are made once, here.

private:
    void ClaimSpecific();

    const AccumulationSettings* _settings;
    HarvesterDetector* _detector;
    std::deque<CurrentAccumulation> _accumulations;
    float _timer = 0;
    bool _accumulate = true;
    bool _collect = true;
};

}  // namespace Hatchvale
