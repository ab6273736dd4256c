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

private:
    std::unordered_map<std::type_index, std::unique_ptr<TBase>> _dictionary;
};

template <class TBase>
class ListAndDictionaryTypeCacheWithFactory {
public:
    // Every instance created, in the order of first request.
    std::vector<TBase*> List;

    template <class T>
    T& Get() {
        auto it = _dictionary.find(typeid(T));
        if (it == _dictionary.end()) {
            std::unique_ptr<TBase> created = ObjectFactory::Create<T>();
            List.push_back(created.get());
            it = _dictionary.emplace(typeid(T), std::move(created)).first;
        }
        return static_cast<T&>(*it->second);
    }
    bool Contains(std::type_index type) const { return _dictionary.count(type) != 0; }

private:
    std::unordered_map<std::type_index, std::unique_ptr<TBase>> _dictionary;
};

}  // namespace Hatchvale
