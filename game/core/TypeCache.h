#pragma once
// One shared instance per class, created on first request with the class's parameterless
// constructor and kept for the life of the cache. A request goes by the class's TypeKey, an
// index into a list; the map by class is kept for Contains and owns the instances.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/ObjectFactory.h"
#include "game/core/TypeKey.h"

namespace Hatchvale {

template <class TBase>
class DictionaryTypeCacheWithFactory {
public:
    template <class T>
    T& Get() {
        const auto key = static_cast<std::size_t>(TypeKey<T>());
        if (key < _byKey.size() && _byKey[key]) return static_cast<T&>(*_byKey[key]);
        auto it = _dictionary.find(typeid(T));
        if (it == _dictionary.end()) it = _dictionary.emplace(typeid(T), ObjectFactory::Create<T>()).first;
        if (key >= _byKey.size()) _byKey.resize(key + 1, nullptr);
        _byKey[key] = it->second.get();
        return static_cast<T&>(*it->second);
    }
    bool Contains(std::type_index type) const { return _dictionary.count(type) != 0; }
    std::size_t Size() const { return _dictionary.size(); }

private:
    std::unordered_map<std::type_index, std::unique_ptr<TBase>> _dictionary;
    std::vector<TBase*> _byKey;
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
