#pragma once
// One shared instance per class, created on first request with the class's parameterless
// constructor and kept for the life of the cache.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/ObjectFactory.h"

namespace Hatchvale {

template <class TBase>
class DictionaryTypeCacheWithFactory {
public:
    template <class T>
    T& Get() {
        auto it = _dictionary.find(typeid(T));
        if (it == _dictionary.end()) {
            std::unique_ptr<TBase> created = ObjectFactory::Create<T>();
            it = _dictionary.emplace(typeid(T), std::move(created)).first;
        }
        return static_cast<T&>(*it->second);
    }
    bool Contains(std::type_index type) const { return _dictionary.count(type) != 0; }
    std::size_t Size() const { return _dictionary.size(); }

private:
    std::unordered_map<std::type_index, std::unique_ptr<TBase>> _dictionary;
};

// The same cache that also lists what it created, for callers that walk every instance.
template <class TBase>
class ListAndDictionaryTypeCacheWithFactory {
public:
    // Every instance created, in the order of first request.
    std::vector<TBase*> List;

    template <class T>
    T& Get() {
        const std::size_t before = _cache.Size();
        T& instance = _cache.template Get<T>();
        if (_cache.Size() != before) List.push_back(&instance);
        return instance;
    }
    bool Contains(std::type_index type) const { return _cache.Contains(type); }

private:
    DictionaryTypeCacheWithFactory<TBase> _cache;
};

}  // namespace Hatchvale
