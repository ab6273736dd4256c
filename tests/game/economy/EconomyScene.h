#pragma once
// The parts of a test scene that the economy's tests share: the economy services, and a harvester
// that the test walks in and out of a detector by hand (no physics runs in these scenes).
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/harvest/Harvester.h"
#include "game/persistence/SaveManager.h"
#include "game/player/HarvesterDetector.h"

namespace economy_test {

// On `services`: the save manager, the balances (from `starting`, with `lands` left out of the
// totals) and the factory that makes a land's balance.
inline Hatchvale::Resources& AddEconomy(engine::SceneObject& services, Hatchvale::BalanceProvider& starting,
                                        const Hatchvale::ResourceType* lands) {
    services.AddComponent<Hatchvale::SaveManager>();
    auto& resources = services.AddComponent<Hatchvale::Resources>();
    resources.SetStarting(&starting);
    resources.SetDisclude(lands);
    services.AddComponent<Hatchvale::ResourceFactory>().SetType(lands);
    return resources;
}

struct WalkedHarvester {
    Hatchvale::HarvesterDetector* detector;
    engine::SceneObject* harvester;

    explicit WalkedHarvester(engine::Scene& scene)
        : detector(&scene.CreateObject("Detector").AddComponent<Hatchvale::HarvesterDetector>()),
          harvester(&scene.CreateObject("Player")) {
        harvester->AddComponent<Hatchvale::Harvester>();
        harvester->AddComponent<engine::SphereCollider>(0.5f);
    }
    engine::Collider& Body() const { return *harvester->GetComponent<engine::Collider>(); }
    void Enter() const { detector->OnTriggerEnter(Body()); }
    void Leave() const { detector->OnTriggerExit(Body()); }
};

}  // namespace economy_test
