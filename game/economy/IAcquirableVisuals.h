#pragma once
// Places the price tag of a purchase and takes it away when the purchase completes. The tags are
// ui's; a purchase and its holder (a pet's egg, say) know them only by this.
#include <memory>

namespace engine {
class Transform;
}

namespace Hatchvale {

class IAcquirable;
class ResourceType;

class IAcquirableVisuals {
public:
    virtual ~IAcquirableVisuals() = default;
    // The balance that the purchases shown are priced in.
    virtual void Initialize(const ResourceType* resource) = 0;
    // Takes a tag if none is held and shows `acquirable` on it.
    virtual void Set(const std::shared_ptr<IAcquirable>& acquirable) = 0;
    // Where a payment flies to: the shown tag's icon, or null while no tag is shown.
    virtual engine::Transform* Icon() const = 0;
    virtual void Tick() = 0;
};

}  // namespace Hatchvale
