#pragma once
// The one instance of each currency, created (and loaded) at its first request and kept for the
// rest of the run.
#include <type_traits>
#include <typeinfo>

#include "engine/core/RunLocal.h"
#include "game/core/TypeCache.h"
#include "game/economy/Currency.h"
#include "game/economy/ICurrency.h"

namespace Hatchvale {

class Wallet {
public:
    Wallet() = delete;

    template <class T>
    static T& Get() {
        static_assert(std::is_base_of_v<Currency, T>, "the wallet holds currencies");
        T& currency = Cache().template Get<T>();
        // The wallet outlives scenes; each call makes sure the current save manager is followed.
        currency.FollowWipes();
        return currency;
    }
    // The currency if a request has made it since the last Restart, else null. Unlike Get it
    // neither creates one nor looks for a save manager: for letting go of a currency at teardown,
    // when the save manager may already be gone.
    template <class T>
    static T* Find() {
        static_assert(std::is_base_of_v<Currency, T>, "the wallet holds currencies");
        TypeCache* cache = _cache.Find();
        if (!cache || !cache->Contains(typeid(T))) return nullptr;
        return &cache->template Get<T>();
    }
    // Save() on every currency created so far, in creation order.
    static void Save();
    // Load() on every currency created so far, in creation order.
    static void Load();

    // Forgets every currency, as a run's end does: the next Get reads the store again, as a new
    // start would.
    static void Restart();

private:
    using TypeCache = ListAndDictionaryTypeCacheWithFactory<ICurrency>;
    static TypeCache& Cache() { return *_cache; }
    static inline engine::RunLocal<TypeCache> _cache;
};

}  // namespace Hatchvale
