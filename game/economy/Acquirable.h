#pragma once
// A price paid in one resource while the player stands close: units drain from the balance one at
// a time, ever faster, until the pace is shorter than a frame, when the rest is taken in one go.
// What is still owed is saved under the owner's path, so a purchase resumes where it stopped.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Ref.h"
#include "game/economy/IAcquirable.h"
#include "game/persistence/PreferencesIntPersistence.h"

namespace Hatchvale {

class HarvesterDetector;
class IAcquirableVisuals;
class IResource;
class IResourceParticlePlayer;
class ResourceType;

class Acquirable : public IAcquirable {
public:
    static constexpr float EVERY = 0.05f;          // seconds before the first unit of an approach
    static constexpr float INCREASE_BY = 0.0006f;  // by which the pace quickens after every unit
    static constexpr float MIN_EVERY = 0.005f;
    static constexpr float LUMP_EVERY = 0.006f;   // at this pace or quicker the rest goes at once
    static constexpr float CLOSE_ENOUGH = 5.25f;  // how near the harvester must stand to pay
    static constexpr int PARTICLE_EVERY = 4;      // units between two particles
    // Passed as the path, turns saving off.
    static constexpr const char* NO_SAVE = "n";
    static constexpr const char* SUFFIX = "_Resource_Acquire_Current";

    // `player` may be null (no particles). `detector` and `flyTo` belong to the owner, which
    // outlives this purchase.
    Acquirable(AcquireType type, const ResourceType* resource, HarvesterDetector* detector, int required,
               IResourceParticlePlayer* player, IAcquirableVisuals* flyTo, const std::string& path);

    AcquireType Type() const override { return _type; }
    bool Paused() const override { return _paused; }
    void Paused(bool paused) override { _paused = paused; }
    int Owed() const override { return _owed; }
    int Required() const override { return _required; }
    void Tick() override;
    bool Paying() const override;
    engine::Signal<IAcquirable&>& OnUpdated() override { return _onUpdated; }
    engine::Signal<>& OnAcquired() override { return _onAcquired; }

    // The balance paid from; null when the kind has none (already reported by Resources).
    IResource* Resource() const { return _resource; }
    // The full key of the saved price, empty when not saved.
    const std::string& Path() const;
    // Counts every purchase made and every change of what one owes, so a reader of many
    // purchases knows when to look again.
    static std::uint64_t Changes() { return _changes; }

private:
    void Save();

    engine::Signal<IAcquirable&> _onUpdated;
    engine::Signal<> _onAcquired;
    IResource* _resource = nullptr;
    HarvesterDetector* _detector;
    IResourceParticlePlayer* _player;
    IAcquirableVisuals* _flyTo;
    std::optional<PreferencesIntPersistence> _persistence;  // holds the key, once for every land
    AcquireType _type;
    int _owed;
    int _required;
    float _timer = 0;
    float _every = EVERY;
    bool _paused = false;
    bool _save;
    static inline std::uint64_t _changes = 0;
};

}  // namespace Hatchvale
