#pragma once
// Resource kinds that the resource display leaves out (the counter of unlocked lands, for one).
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale {

class DiscludeResources : public engine::DataAsset {
public:
    // Whether `type` is one of the listed kinds (by identity).
    bool Discluded(const ResourceType* type) const {
        return type && std::find(_resources.begin(), _resources.end(), type) != _resources.end();
    }

    const std::vector<const ResourceType*>& ResourcesList() const { return _resources; }
    void ResourcesList(std::vector<const ResourceType*> resources) { _resources = std::move(resources); }

    template <class V>
    void Fields(V& v) {
        v("Resources", _resources);
    }

private:
    std::vector<const ResourceType*> _resources;
};

}  // namespace Hatchvale
