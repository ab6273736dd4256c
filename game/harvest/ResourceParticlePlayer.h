#pragma once
// Carried by whatever earns or pays resources in the world. Each play takes a fresh burst of the
// player's kind from its template's pool and hands over to it; the burst returns itself.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/economy/IResourceParticlePlayer.h"

namespace Hatchvale {

class ResourceParticle;
class ResourceParticleProvider;
class ResourceType;

class ResourceParticlePlayer : public engine::Component, public IResourceParticlePlayer {
public:
    void Initialize(const ResourceType* type) override { _type = type; }
    // A burst at the world point `position` that hangs, then flies into the kind's counter.
    void Play(engine::Vec3 position, WithSound sound) override;
    // A burst from the kind's counter to `to`, following it as it moves.
    void PlayFromResource(engine::Transform& to, WithSound sound) override;

    // The kind played; owners serving several kinds set it before each play.
    const ResourceType* Type() const { return _type; }
    void Type(const ResourceType* type) { _type = type; }

    // Authored.
    void SetProvider(const ResourceParticleProvider* provider) { _provider = provider; }

private:
    ResourceParticle* Take();

    const ResourceParticleProvider* _provider = nullptr;
    const ResourceType* _type = nullptr;
};

}  // namespace Hatchvale
