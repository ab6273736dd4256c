#include "game/harvest/AddToResourcesPickupResponse.h"

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/harvest/ResourceParticlePlayer.h"

namespace Hatchvale {

void AddToResourcesPickupResponse::Pickup() {
    if (_particles) _particles->Type(_type);
    // Resources logs a kind it does not know and answers null.
    if (Resources* resources = MonoServices::Get<Resources>()) {
        if (IResource* balance = resources->Get(_type)) balance->Add(_balance);
    }
    if (_particles) _particles->Play(GetTransform().Position(), WithSound::Yes);
}

}  // namespace Hatchvale
