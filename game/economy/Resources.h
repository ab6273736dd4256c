#pragma once
// The registry of resource balances: one per kind found in the asset folder, made once at set-up
// and kept for the whole run. Saved kinds get a Resource with their starting balance; the one
// discluded kind gets a Resource that lives in memory only. Every balance's OnUpdated is
// relayed through the registry's own OnUpdated, so a display can listen to all of them at once.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "game/core/MonoService.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceType.h"
#include "game/persistence/ResourcesDatabase.h"

namespace Hatchvale {

class Resources : public MonoService {
public:
    static constexpr const char* DEFAULT_FOLDER = "Resources";

    engine::Signal<IResource&> OnUpdated;

    // The balance of that kind. A kind with none is a content mistake: it is logged and the
    // answer is null. A map lookup, fine to call every frame.
    IResource* Get(const ResourceType* type) const;
    // Every balance, in the order the folder gave the kinds.
    const std::vector<IResource*>& Current() const { return _current; }

    // Authored; read once, at set-up.
    void SetStarting(const BalanceProvider* starting) { _starting = starting; }
    void SetDisclude(const ResourceType* disclude) { _disclude = disclude; }
    void SetFolder(std::string folder) { _folder = std::move(folder); }

protected:
    void Initialization() override;
    void OnDestroy() override;

private:
    void Invoke(IResource& resource) { OnUpdated.Raise(resource); }

    const BalanceProvider* _starting = nullptr;
    const ResourceType* _disclude = nullptr;
    std::string _folder = DEFAULT_FOLDER;

    std::vector<std::unique_ptr<IResource>> _balances;
    std::vector<IResource*> _current;
    std::unordered_map<const ResourceType*, IResource*> _dictionary;
    std::optional<ResourcesDatabase<ResourceType>> _database;
};

}  // namespace Hatchvale
