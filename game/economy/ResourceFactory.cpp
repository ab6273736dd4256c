/*
 * Turns a land's authored price into the object that tracks it. The type picks dragon kinds or a
 * resource; for a resource, its kind then decides between a balance to reach and a price to pay.
 */
#include "game/economy/ResourceFactory.h"

#include "game/core/Debugger.h"
#include "game/economy/Acquirable.h"
#include "game/economy/DragonsAcquirable.h"
#include "game/economy/OwnedAcquirable.h"

namespace Hatchvale {

std::shared_ptr<IAcquirable> ResourceFactory::Get(AcquireType type, const ResourceType* resource,
                                                  HarvesterDetector* detector, int required,
                                                  IResourceParticlePlayer* player, IAcquirableVisuals* flyTo,
                                                  const std::string& savePath) const {
    switch (type) {
        case AcquireType::Dragons: return std::make_shared<DragonsAcquirable>(AcquireType::Dragons, required);
        case AcquireType::Resource:
            // Kinds match by identity, not by name. A reached balance spends nothing, so the
            // detector, particles and save path go unused here.
            if (resource == _type) return std::make_shared<OwnedAcquirable>(AcquireType::Resource, resource, required);
            return std::make_shared<Acquirable>(AcquireType::Resource, resource, detector, required, player, flyTo,
                                                savePath);
    }
    // Only a value matching neither case gets here, so callers must be ready for null.
    Debugger::Logger<DebugLogger>().Log("Returning IAcquirable Null. Must Fix.");
    return nullptr;
}

}  // namespace Hatchvale
