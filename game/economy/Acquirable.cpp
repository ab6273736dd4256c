/*
 * Drains a balance into a price, one unit per elapsed interval, while a harvester is close. Each
 * unit shortens the interval until the remainder is taken as a lump, and every payment is saved,
 * when saving is on, before listeners hear of it.
 */
#include "game/economy/Acquirable.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/IAcquirableVisuals.h"
#include "game/economy/IResource.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/economy/Resources.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

Acquirable::Acquirable(AcquireType type, const ResourceType* resource, HarvesterDetector* detector, int required,
                       IResourceParticlePlayer* player, IAcquirableVisuals* flyTo, const std::string& path)
    : _detector(detector),
      _player(player),
      _flyTo(flyTo),
      _type(type),
      _owed(required),
      _required(required),
      _save(path != NO_SAVE) {
    if (Resources* resources = MonoServices::Get<Resources>()) _resource = resources->Get(resource);
    if (_save) {
        _persistence.emplace(path + SUFFIX, required);
        // The full price is handed over as the default, so a purchase with no saved value starts
        // owing all of it.
        _owed = _persistence->Load();
        _persistence->Reserve();
    }
    ++_changes;
}

const std::string& Acquirable::Path() const {
    static const std::string none;
    return _persistence ? _persistence->Key() : none;
}

void Acquirable::Save() {
    if (_persistence) _persistence->Save(_owed);
}

bool Acquirable::Paying() const { return !_paused && _detector && _detector->Harvester(); }

void Acquirable::Tick() {
    if (_paused) return;
    if (!_detector || !_detector->Harvester()) {
        // Walking away loses the built-up pace but not the units already paid.
        _every = EVERY;
        return;
    }
    if (!_resource) return;
    if (!_detector->IsCloseEnough(CLOSE_ENOUGH) || _resource->Balance() < 1 || _owed < 1) return;

    _timer += engine::Time::DeltaTime();
    if (_timer < _every) return;

    _resource->Remove(1);
    _owed -= 1;
    ++_changes;
    if (_save) Save();

    if (_owed % PARTICLE_EVERY == 0 && _player) {
        // Without a tag there is nothing to fly to; the payment itself goes on.
        if (engine::Transform* icon = _flyTo ? _flyTo->Icon() : nullptr)
            _player->PlayFromResource(*icon, WithSound::Yes);
    }
    _onUpdated.Raise(*this);

    // Starting from 0.05 and losing 0.0006 per unit, the interval is about 0.0056 after 74 units,
    // below LUMP_EVERY, so the 74th unit of an unbroken approach also triggers the lump.
    _every = std::clamp(_every - INCREASE_BY, MIN_EVERY, std::numeric_limits<float>::max());
    if (_every <= LUMP_EVERY && _owed > 0 && _resource->Balance() >= 1) {
        const int amount = std::min(_resource->Balance(), _owed);
        _resource->Remove(amount);
        _owed -= amount;
        ++_changes;
        if (_save) Save();
        _onUpdated.Raise(*this);
    }
    // Time beyond the interval is dropped, so a long frame still pays a single paced unit.
    _timer = 0;
    // Raised last because a listener may release this purchase; no member is touched afterwards.
    if (_owed <= 0) _onAcquired.Raise();
}

}  // namespace Hatchvale
