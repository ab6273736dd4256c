/*
 * Grows a dragon's piles on a shared timer and pays them out. Tick first grows them when a period
 * is over, then claims the passive ones, then hands over to a harvester if there is one. CatchUp
 * grows the waiting piles by many periods at once, apart from that timer.
 */
#include "game/dragons/ResourceAccumulator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/dragons/DragonType.h"
#include "game/economy/ResourceType.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

ResourceAccumulator::ResourceAccumulator(const DragonType& type, HarvesterDetector* detector,
                                         IResourceParticlePlayer* player)
    : _settings(&type.Settings()), _detector(detector) {
    for (const AccumulationResourceSettings& settings : _settings->ResourceSettings())
        _accumulations.emplace_back(settings, player);
}

void ResourceAccumulator::Tick() {
    _timer += engine::Time::DeltaTime();
    // With a Rate of 2, a timer at 1.9 and a frame of 0.5 give 2.4: one growth, and the count
    // restarts from 0 rather than 0.4.
    if (_timer >= _settings->Rate()) {
        _timer = 0;
        for (CurrentAccumulation& accumulation : _accumulations)
            if (_accumulate || accumulation.Settings().AutoCollect) accumulation.Accumulate();
    }
    // Comes before the early return, so passive income is paid even while Collect is off or there
    // is no detector.
    ClaimSpecific();
    if (!_collect || !_detector) return;
    if (const PlayerCharacter* harvester = _detector->Harvester()) Claim(*harvester);
}

void ResourceAccumulator::Persist(const std::string& prefix) {
    // Passive piles are claimed every tick and are not kept; a pile without a resource has no name
    // to make a key from.
    for (CurrentAccumulation& accumulation : _accumulations)
        if (!accumulation.Settings().AutoCollect && accumulation.Settings().Resource)
            accumulation.Persist(prefix + accumulation.Settings().Resource->Name());
}

std::vector<ResourceAccumulator::Gain> ResourceAccumulator::CatchUp(double seconds) {
    std::vector<Gain> gains;
    // Written as a negation so that NaN is turned away too, along with zero and negative times.
    if (!(seconds > 0)) return gains;
    // Whole periods only: 125 seconds at a Rate of 10 make 12, and the last 5 seconds are dropped.
    const auto periods = static_cast<long long>(std::floor(seconds / static_cast<double>(_settings->Rate())));
    for (CurrentAccumulation& accumulation : _accumulations) {
        if (accumulation.Settings().AutoCollect) continue;
        if (const int gained = accumulation.AccumulatePeriods(periods); gained > 0)
            gains.push_back({accumulation.Settings().Resource, gained});
    }
    return gains;
}

void ResourceAccumulator::ClaimSpecific() {
    // Stays null without a detector; the claim is made all the same.
    const engine::Transform* at = _detector ? &_detector->GetTransform() : nullptr;
    for (CurrentAccumulation& accumulation : _accumulations)
        if (accumulation.Settings().AutoCollect) accumulation.Claim(at);
}

void ResourceAccumulator::Claim(const PlayerCharacter& harvester) {
    for (CurrentAccumulation& accumulation : _accumulations) accumulation.Claim(harvester.GetTransform().Position());
}

bool ResourceAccumulator::IsFull() const {
    for (const CurrentAccumulation& accumulation : _accumulations)
        if (!accumulation.Settings().AutoCollect && !accumulation.IsFull()) return false;
    return true;
}

int ResourceAccumulator::GetTotalCurrent() const {
    int total = 0;
    for (const CurrentAccumulation& accumulation : _accumulations)
        if (!accumulation.Settings().AutoCollect) total += accumulation.Current();
    return total;
}

// Counts the same piles as GetTotalCurrent, so the two can be divided for a filled share, as Nest
// does.
int ResourceAccumulator::GetTotalMax() const {
    int total = 0;
    for (const CurrentAccumulation& accumulation : _accumulations)
        if (!accumulation.Settings().AutoCollect) total += accumulation.Settings().Max;
    return total;
}

}  // namespace Hatchvale
