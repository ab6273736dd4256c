/*
 * Compares what a built map can give with what it can take, and names the leftovers. Walks over
 * the component types fill two sets of resource names, and a last pass keeps the yielded names
 * that are absent from the uses. Only presence counts, not amounts or prices, so a single use
 * anywhere under the root clears a resource.
 */
#include "content/ResourceUseCheck.h"

#include <set>

#include "engine/scene/SceneObject.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/Pet.h"
#include "game/economy/Exchanger.h"
#include "game/economy/ResourceMultiplierUpgrade.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Upgrades.h"
#include "game/harvest/AddToResourcesPickupResponse.h"
#include "game/harvest/Harvest.h"
#include "game/map/LandLockedState.h"

namespace Hatchvale::Content {

namespace {

// Null gives an empty name, which the last loop of ResourcesWithoutUse drops, so callers need no
// check of their own.
std::string NameOf(const ResourceType* type) { return type ? type->engine::DataAsset::Name() : std::string(); }

template <class T>
std::vector<T*> All(const engine::SceneObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

void Produced(std::set<std::string>& yields, const DragonType* kind) {
    if (!kind) return;
    for (const AccumulationResourceSettings& s : kind->Settings().ResourceSettings()) yields.insert(NameOf(s.Resource));
}

}  // namespace

std::vector<std::string> ResourcesWithoutUse(const engine::SceneObject& root) {
    std::set<std::string> yields, uses;
    for (const Harvest* harvest : All<Harvest>(root)) yields.insert(NameOf(harvest->Resource()));
    for (const AddToResourcesPickupResponse* pickup : All<AddToResourcesPickupResponse>(root))
        yields.insert(NameOf(pickup->Type()));
    for (const BabyDragon* baby : All<BabyDragon>(root)) Produced(yields, baby->Type());
    for (const AdultDragon* adult : All<AdultDragon>(root)) Produced(yields, adult->Type());
    // An exchanger stands on both sides: one turning wood into gold uses wood, but gold is
    // reported unless something else takes it.
    for (const Exchanger* exchanger : All<Exchanger>(root)) {
        yields.insert(NameOf(exchanger->To()));
        uses.insert(NameOf(exchanger->From()));
    }
    for (const LandLockedState* land : All<LandLockedState>(root))
        if (land->Type() == AcquireType::Resource) uses.insert(NameOf(land->Resource()));
    for (const Pet* pet : All<Pet>(root)) uses.insert(NameOf(pet->Resource()));
    // dynamic_cast gives null for upgrades of other kinds, so those add no use.
    for (const Upgrades* building : All<Upgrades>(root))
        for (const Upgrade* upgrade : building->Content())
            if (const auto* paid = dynamic_cast<const ResourceMultiplierUpgrade*>(upgrade))
                uses.insert(NameOf(paid->Paid()));
    std::vector<std::string> unused;
    for (const std::string& name : yields)
        if (!name.empty() && !uses.count(name)) unused.push_back(name);
    return unused;
}

}  // namespace Hatchvale::Content
