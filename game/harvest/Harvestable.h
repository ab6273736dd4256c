#pragma once
// The amounts of a harvestable: one full harvest's payout, grown by the resource's multiplier,
// split into one group per hit. Each hit pays the next group; the last one empties it. The
// object's size follows the payout.

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/IntExtensions.h"

namespace Hatchvale {

class HarvestAnimation;
class HarvestSettings;
class Harvester;
class IResourceParticlePlayer;
class ResourceType;
class Resources;

class Harvestable : public engine::Component {
public:
    // Raised when the last group of a full harvest has been paid.
    engine::Signal<> OnHarvested;
    // Raised at the start of every hit.
    engine::Signal<> OnHit;

    bool Available() const { return _available; }
    void Available(bool available) { _available = available; }

    // Called once by Harvest.
    void Initialize(const ResourceType* type, HarvestAnimation* animation, const HarvestSettings* settings);
    // Pays one group into the balance; called only while Available.
    void Harvest(Harvester& harvester);
    void ResetIndex() { _index = 0; }

    // What each hit pays, in hit order, and the group the next hit pays.
    const IntExtensions::Parts& Groups() const { return _groups; }
    int Index() const { return _index; }

    // Authored.
    void SetParticles(IResourceParticlePlayer* particles) { _particles = particles; }
    void SetScaleMinMax(engine::Vec2 scaleMinMax) { _scaleMinMax = scaleMinMax; }
    void SetGainMinMax(engine::Vec2 gainMinMax) { _gainMinMax = gainMinMax; }

    void OnDestroy() override;

private:
    void UpdateGains(float multiplier);
    int Health() const;

    IResourceParticlePlayer* _particles = nullptr;
    engine::Vec2 _scaleMinMax{1, 1};
    engine::Vec2 _gainMinMax{0, 0};
    IntExtensions::Parts _groups;
    int _index = 0;
    bool _available = true;
    const HarvestSettings* _settings = nullptr;
    const ResourceType* _resource = nullptr;
    HarvestAnimation* _animation = nullptr;
    // The registry owns the balance this listens to; it may go first when the scene is torn down.
    engine::Ref<Resources> _resources;
};

}  // namespace Hatchvale
