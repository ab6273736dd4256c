/*
 * Keeps one pool per template identity and builds it on the first Get for that identity. The list
 * owns the pools and fixes their order, while the dictionary only points at them, so a new pool
 * must enter both. Find also copes with there being no tables yet and answers null.
 */
#include "game/core/ObjectPools.h"

#include <algorithm>

namespace Hatchvale {

ObjectPool& ObjectPools::Get(Poolable& poolable) {
    Tables& tables = Storage();
    const int identity = poolable.Identity();
    auto it = tables.dictionary.find(identity);
    if (it != tables.dictionary.end()) return *it->second;
    auto pool = std::make_unique<ObjectPool>(poolable);
    ObjectPool& created = *pool;
    // Moving the unique_ptr leaves the pool itself where it is, so `created` and the dictionary's
    // pointer stay valid as the list grows.
    tables.pools.push_back(std::move(pool));
    tables.dictionary.emplace(identity, &created);
    return created;
}

ObjectPool* ObjectPools::Find(int identity) {
    Tables* tables = _tables.Find();
    if (!tables) return nullptr;
    auto it = tables->dictionary.find(identity);
    return it == tables->dictionary.end() ? nullptr : it->second;
}

void ObjectPools::ReturnAll() {
    // Index loop: a returned copy's callbacks may create a pool.
    auto& pools = Storage().pools;
    for (std::size_t i = 0; i < pools.size(); ++i) pools[i]->ReturnAll();
}

// Classes are matched exactly: a pool whose template derives from a listed class is still
// returned.
void ObjectPools::ReturnAll(const std::vector<std::type_index>& discludes) {
    auto& pools = Storage().pools;
    for (std::size_t i = 0; i < pools.size(); ++i) {
        ObjectPool& pool = *pools[i];
        if (std::find(discludes.begin(), discludes.end(), pool.TemplateType()) != discludes.end()) continue;
        pool.ReturnAll();
    }
}

void ObjectPools::Restart() { _tables.Forget(); }

}  // namespace Hatchvale
