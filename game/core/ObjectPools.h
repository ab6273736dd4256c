#pragma once
// Every pool, by the identity of its template and in creation order. Pools live as long as the
// run (its end forgets them all; Restart does so at once).
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/RunLocal.h"
#include "game/core/ObjectPool.h"

namespace Hatchvale {

class ObjectPools {
public:
    ObjectPools() = delete;

    // The pool of this poolable's identity, made with it as the template when there is none.
    static ObjectPool& Get(Poolable& poolable);
    // The pool of an identity, or null; never creates one.
    static ObjectPool* Find(int identity);

    static void ReturnAll();
    // ReturnAll, leaving out the pools whose template's Poolable is one of these classes.
    static void ReturnAll(const std::vector<std::type_index>& discludes);

    // The first pool, in creation order, whose template's Poolable is exactly a T.
    template <class T>
    static ObjectPool* Get() {
        for (const auto& pool : Storage().pools)
            if (pool->TemplateType() == std::type_index(typeid(T))) return pool.get();
        return nullptr;
    }

    // Forgets every pool; copies already made stay in the scene.
    static void Restart();
    static std::size_t Count() { return _tables.Find() ? _tables.Find()->pools.size() : 0; }

private:
    struct Tables {
        std::unordered_map<int, ObjectPool*> dictionary;
        std::vector<std::unique_ptr<ObjectPool>> pools;
    };
    static Tables& Storage() { return *_tables; }
    static inline engine::RunLocal<Tables> _tables;
};

}  // namespace Hatchvale
