/*
 * Builds two related kinds of template: bursts of particles for resources on the move, and loose
 * pickups that lie on a land. Every pickup goes through BuildPickup, which makes the body,
 * trigger, sound and sparkle and returns a Pickable that still lacks its response. The caller then
 * adds the response that decides what is paid: gems and keys through BuildOnePickup, resources
 * through BuildResourcePickup. RegisterPickupRecipes ties the builders to names, and the pickups
 * fetch their shared sound and sparkle templates by those same names.
 */
#include "content/PickupRecipes.h"

#include <functional>
#include <string>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/Recipes.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/animation/ParticleEffect.h"
#include "game/audio/Audio.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/AddToGemsPickupResponse.h"
#include "game/harvest/AddToKeysPickupResponse.h"
#include "game/harvest/AddToResourcesPickupResponse.h"
#include "game/harvest/OnPickupParticleResponse.h"
#include "game/harvest/OnPickupSoundResponse.h"
#include "game/harvest/Pickable.h"
#include "game/harvest/ResourceParticle.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/Placeable.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;

namespace {

// Used both as the burst's size and as the emitter's cap, so no particle of a burst is dropped.
// With BURSTS_PER_KIND this allows 6 * 48 = 288 particles of one kind at a time.
constexpr int BURST = 6;             // particles in one burst
constexpr int BURSTS_PER_KIND = 48;  // a land paid unit by unit keeps many bursts in the air
// Equal to the height below, so the trigger sphere just touches the ground and reaches from 0 to
// 1. Change one without the other and it sinks or floats.
constexpr float PICKUP_RADIUS = 0.5f;
constexpr float PICKUP_HEIGHT = 0.5f;
constexpr int SPARKS = 12;   // particles in one pickup sparkle
constexpr int SPARKLES = 4;  // sparkles in the air at once

// Matches the resource asset's exact name; a kind that is not listed is drawn white.
Rgba ColorOf(const std::string& kind) {
    if (kind == "Wood") return {0.62f, 0.4f, 0.2f, 1};
    if (kind == "Stone") return {0.6f, 0.62f, 0.66f, 1};
    if (kind == "Crystal") return {0.45f, 0.85f, 1, 1};
    if (kind == "Gold") return {1, 0.82f, 0.25f, 1};
    return {1, 1, 1, 1};
}

// What every pickup shares: it stands on a land (hidden with it while the land is for sale), the
// player collects it by walking into it, and it chimes.
Pickable& BuildPickup(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const std::string& name,
                      const char* mesh) {
    // The sound and sparkle responses each need the Pickable, so it is added before them. Paying
    // is left open: a caller must still call SetResponse on what is returned.
    SceneObject& root = scene.CreateObject(name, parent);
    root.AddComponent<Placeable>();
    auto& volume = root.AddComponent<engine::SphereCollider>(PICKUP_RADIUS);
    volume.IsTrigger(true);
    volume.Center({0, PICKUP_HEIGHT, 0});
    SceneObject& visual = scene.CreateObject("Visual", &root);
    visual.GetTransform().LocalPosition({0, PICKUP_HEIGHT, 0});
    auto& renderer = visual.AddComponent<engine::Renderer>();
    renderer.Mesh(mesh);
    renderer.SharedMaterial(content.Material(ENVIRONMENT_MATERIAL));
    auto& pickable = root.AddComponent<Pickable>();
    auto& sound = root.AddComponent<OnPickupSoundResponse>();
    sound.SetPickable(&pickable);
    sound.SetAudio(content.Template(PICKUP_SOUND).PrototypeComponent<Audio>());
    auto& sparkle = root.AddComponent<OnPickupParticleResponse>();
    sparkle.SetPickable(&pickable);
    sparkle.SetEffect(content.Template(PICKUP_SPARKLE).PrototypeComponent<ParticleEffect>());
    return pickable;
}

// A pickup that pays one of what `Response` adds to the wallet.
template <class Response>
SceneObject& BuildOnePickup(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const char* name,
                            const char* mesh) {
    // `Response` cannot be deduced from the arguments, so callers name it. It has to be a
    // component with SetAmount, and it joins the Pickable on the root object.
    Pickable& pickable = BuildPickup(content, scene, parent, name, mesh);
    auto& response = pickable.Object().AddComponent<Response>();
    response.SetAmount(1);
    pickable.SetResponse(&response);
    return pickable.Object();
}

}  // namespace

// The library is not used, but the parameter stays so that the signature fits the other builders
// given to AddRecipe. The emitter is raised by PICKUP_HEIGHT, the height at which BuildPickup puts
// a pickup's visual.
SceneObject& BuildPickupSparkle(ContentLibrary& /*content*/, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(PICKUP_SPARKLE, parent);
    auto& effect = root.AddComponent<ParticleEffect>();
    // Pickups lie apart, so a few at once is plenty; at the cap the newest is restarted.
    effect.Limit(SPARKLES);
    SceneObject& emitterObject = scene.CreateObject("Emitter", &root);
    emitterObject.GetTransform().LocalPosition({0, PICKUP_HEIGHT, 0});
    auto& emitter = emitterObject.AddComponent<engine::ParticleEmitter>();
    emitter.MaxParticles(SPARKS);
    // All 12 sparks leave at time 0. With the limit of 4 sparkles that makes at most 48 sparks at
    // once.
    emitter.Bursts({{0, SPARKS}});
    emitter.Duration(0.1f);
    emitter.Looping(false);
    emitter.PlayOnAwake(false);
    emitter.StartLifetime(0.6f);
    emitter.StartSpeed(2.2f);
    emitter.StartSize(0.18f);
    emitter.MaxParticleSize(0.3f);
    emitter.ShapeRadius(PICKUP_RADIUS);
    emitter.StartColor({1, 0.96f, 0.7f, 1});
    effect.SetParticles(&emitter);
    return root;
}

// Makes the template for one kind, with the colour, type and sound set in advance. The particle is
// given the address of `kind`, so the asset must outlive it.
SceneObject& BuildResourceParticle(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                   const ResourceType& kind) {
    const std::string name = kind.engine::DataAsset::Name();
    SceneObject& root = scene.CreateObject(RESOURCE_PARTICLE_PREFIX + name, parent);
    auto& particle = root.AddComponent<ResourceParticle>();
    particle.Limit(BURSTS_PER_KIND);
    auto& emitter = scene.CreateObject("Emitter", &root).AddComponent<engine::ParticleEmitter>();
    emitter.MaxParticles(BURST);
    emitter.Bursts({{0, BURST}});
    emitter.Looping(false);
    emitter.PlayOnAwake(false);
    // Long enough to outlast the hang and the flight; the flight ends each particle on arrival.
    emitter.StartLifetime(ResourceParticle::DELAY + 4);
    emitter.StartSpeed(1.2f);
    emitter.StartSize(0.25f);
    emitter.MaxParticleSize(0.4f);
    emitter.ShapeRadius(0.3f);
    emitter.StartColor(ColorOf(name));
    particle.SetParticle(&emitter);
    particle.SetType(&kind);
    particle.SetAudio(content.Template(COLLECT_SOUND).PrototypeComponent<Audio>());
    return root;
}

SceneObject& BuildGemPickup(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    return BuildOnePickup<AddToGemsPickupResponse>(content, scene, parent, GEM_PICKUP, "Gem");
}

SceneObject& BuildKeyPickup(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    return BuildOnePickup<AddToKeysPickupResponse>(content, scene, parent, KEY_PICKUP, "Key");
}

SceneObject& BuildResourcePickup(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                 const ResourceType& kind, int amount) {
    // One string names both the object and its mesh, so kind Wood needs a mesh called
    // "WoodPickup". It is a local, and the c_str pointer passed on is valid only until this
    // function returns.
    const std::string name = kind.engine::DataAsset::Name() + PICKUP_SUFFIX;
    Pickable& pickable = BuildPickup(content, scene, parent, name, name.c_str());
    SceneObject& root = pickable.Object();
    // This player lets the collected units fly as particles. Its kind is known now and is set at
    // once, and the response below gets the same kind, so what flies matches what is paid.
    auto& particles = root.AddComponent<ResourceParticlePlayer>();
    particles.SetProvider(content.ResourceParticles());
    particles.Initialize(&kind);
    auto& response = root.AddComponent<AddToResourcesPickupResponse>();
    response.SetParticles(&particles);
    response.SetType(&kind);
    response.SetBalance(amount);
    pickable.SetResponse(&response);
    return root;
}

// The names here are the keys that Template looks up in the builders, so renaming one means using
// the same constant in both places. Each resource kind adds two recipes, for Wood
// "ResourceParticle_Wood" and "WoodPickup"; the unlocked-lands kind adds neither.
void RegisterPickupRecipes(ContentLibrary& content) {
    AddRecipe(content, COLLECT_SOUND, BuildSound, "Collect", 0.5f);
    AddRecipe(content, PICKUP_SOUND, BuildSound, "Pickup", 0.7f);
    AddRecipe(content, PICKUP_SPARKLE, BuildPickupSparkle);
    AddRecipe(content, GEM_PICKUP, BuildGemPickup);
    AddRecipe(content, KEY_PICKUP, BuildKeyPickup);
    for (const ResourceType* kind : content.Assets().Folder<ResourceType>("Resources")) {
        if (kind == content.UnlockedLands()) continue;
        const std::string name = kind->engine::DataAsset::Name();
        AddRecipe(content, RESOURCE_PARTICLE_PREFIX + name, BuildResourceParticle, std::cref(*kind));
        // The amount is bound at registration, so every resource pickup built from these recipes
        // pays the same 5 units whatever its kind.
        AddRecipe(content, name + PICKUP_SUFFIX, BuildResourcePickup, std::cref(*kind), RESOURCE_PICKUP_AMOUNT);
    }
}

}  // namespace Hatchvale::Content
