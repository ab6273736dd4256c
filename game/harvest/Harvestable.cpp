/*
 * Works out what each hit pays and hands it over. Initialize and later multiplier changes both go
 * through UpdateGains, which rebuilds the groups and the object's size; Harvest then walks the
 * groups by index and raises the signals that drive the grown state. Initialize must run before
 * the first hit, as there are no groups until then.
 */
#include "game/harvest/Harvestable.h"

#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/core/IntExtensions.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/economy/Resources.h"
#include "game/harvest/HarvestAnimation.h"
#include "game/harvest/HarvestSettings.h"
#include "game/harvest/Harvester.h"

namespace Hatchvale {

int Harvestable::Health() const {
    // Without a group there would be nothing for a hit to pay; one group is the nearest sense.
    return _settings && _settings->Health >= 1 ? _settings->Health : 1;
}

void Harvestable::Initialize(const ResourceType* type, HarvestAnimation* animation, const HarvestSettings* settings) {
    _resource = type;
    _animation = animation;
    _settings = settings;
    if (!settings)
        Debugger::Logger<WarningLogger>().Log("Harvestable :: has no harvest settings. Must Fix.", &Object());
    else if (settings->Health < 1)
        Debugger::Logger<WarningLogger>().Log(
            "Harvestable :: harvest settings \"" + settings->Name() + "\" need a Health of at least 1. Must Fix.",
            &Object());
    if (_particles) _particles->Initialize(type);

    Resources* resources = MonoServices::Get<Resources>();
    IResource* resource = resources ? resources->Get(type) : nullptr;
    // With no balance to pay into, the groups are still built, so hits sink the object and finish
    // the harvest while paying nothing.
    if (!resource) {
        UpdateGains(1);
        return;
    }
    _resources = resources;
    // The subscription below covers later changes, so the current multiplier is applied here
    // first.
    UpdateGains(resource->Multiplier());
    resource->OnMultiplierUpdated().Subscribe(this, &Harvestable::UpdateGains);
}

void Harvestable::OnDestroy() {
    // Null once the registry has gone, and then there is no balance left to unsubscribe from.
    Resources* resources = _resources.Get();
    if (!resources) return;
    if (IResource* resource = resources->Get(_resource))
        resource->OnMultiplierUpdated().Unsubscribe(this, &Harvestable::UpdateGains);
    _resources.Reset();
}

void Harvestable::UpdateGains(float multiplier) {
    // A multiplier below 1 (or none at all) pays as 1.
    const float m = multiplier >= 1 ? multiplier : 1.f;
    const int balance = _settings ? _settings->Balance : 0;
    const float product = m * static_cast<float>(balance);
    // Rounds up so that a fraction still pays: a Balance of 10 at multiplier 1.25 is 12.5 and pays
    // 13.
    const float ceiling = std::ceil(product);
    // Past the largest int the payout is as large as a balance can hold anyway.
    const int total = ceiling >= static_cast<float>(std::numeric_limits<int>::max())
                          ? std::numeric_limits<int>::max()
                          : (ceiling > 0 ? static_cast<int>(ceiling) : 0);
    _groups = IntExtensions::Split(total, Health());

    const float x = _gainMinMax.x;
    const float y = _gainMinMax.y;
    // With gains of 10 to 30 and scales of 1 to 2, a total of 20 gives t = 0.5 and scale 1.5.
    // Equal gain bounds would divide by zero, so they take the first scale.
    const float t = x == y ? 0.f : engine::math::Clamp01((static_cast<float>(total) - x) / (y - x));
    const float s = _scaleMinMax.x + (_scaleMinMax.y - _scaleMinMax.x) * t;
    GetTransform().LocalScale(engine::Vec3{s, s, s});
    // Needs the new scale already set, because the sink step is measured from it.
    if (_animation) _animation->UpdateScale();
}

void Harvestable::Harvest(Harvester& harvester) {
    if (_groups.Empty()) return;  // not initialised: nothing to pay
    OnHit.Raise();
    if (Resources* resources = _resources.Get())
        if (IResource* resource = resources->Get(_resource)) resource->Add(_groups[_index]);
    ++_index;
    // The burst shows the gain reaching the player's counter, from where the swing landed.
    if (_particles) _particles->Play(harvester.GetTransform().Position(), WithSound::Yes);
    if (_animation) _animation->Animate();
    if (_index < _groups.Count()) return;
    Debugger::Logger<DebugLogger>().Log("Finish", &Object());
    // Rewound before the signal, so its listeners already see the next harvest's first group.
    _index = 0;
    OnHarvested.Raise();
    _available = false;
}

}  // namespace Hatchvale
