/*
 * Finds the template for the current kind, takes an active copy from its pool and forwards the
 * play to it. Both play methods go through Take() and do nothing when it returns null.
 */
#include "game/harvest/ResourceParticlePlayer.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/ResourceParticle.h"
#include "game/harvest/ResourceParticleProvider.h"

namespace Hatchvale {

void ResourceParticlePlayer::Play(engine::Vec3 position, WithSound sound) {
    if (ResourceParticle* instance = Take()) instance->Play(position, sound);
}

void ResourceParticlePlayer::PlayFromResource(engine::Transform& to, WithSound sound) {
    if (ResourceParticle* instance = Take()) instance->PlayFromResource(_type, &to, sound);
}

ResourceParticle* ResourceParticlePlayer::Take() {
    ResourceParticle* source = _provider ? _provider->Get(_type) : nullptr;
    // A missing provider and a provider without this kind end here alike; the kind may itself be
    // null, hence the fallback name in the warning.
    if (!source) {
        const std::string kind = _type ? _type->Name() : std::string("no kind");
        Debugger::Logger<WarningLogger>().Log(
            "ResourceParticlePlayer :: No particle template for " + kind + ". Must Fix.", &Object());
        return nullptr;
    }
    return source->Get<ResourceParticle>(PoolCopy::Active);
}

}  // namespace Hatchvale
