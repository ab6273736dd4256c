#pragma once
// The registry of long-lived services, keyed by each service's own (most derived) class.
// A lookup that comes before a service has woken finds it in the active scene and sets it up on
// the spot, so the order in which the engine wakes services never matters.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "game/core/IService.h"
#include "game/core/MonoService.h"

namespace Hatchvale {

class MonoServices {
public:
    // The service registered under class T (name the concrete class, not a base), or nullptr.
    template <class T>
    static T* Get() {
        if (IService* service = Find(typeid(T))) return static_cast<T*>(service);
        return FindInScene<T>();
    }

    static void Register(IService* service);
    // Removes the entry of the service's class, provided it is this very service.
    static void Unregister(IService* service);
    static void Clear();
    static void Restart() { Clear(); }

private:
    friend class MonoService;

    template <class T>
    static T* FindInScene() {
        const std::string& name = engine::TypeName<T>();
        ReportSearching(name);
        engine::Scene* scene = engine::Scene::Active();
        T* found = scene ? scene->template FindFirstActive<T>() : nullptr;
        if (!found) {
            ReportMissing(name);
            return nullptr;
        }
        found->Initialize();
        if (IService* service = Find(typeid(T))) return static_cast<T*>(service);
        // Set up before a Clear(): Initialize() did nothing, so hand out the live one unregistered.
        return found;
    }

    static IService* Find(std::type_index type);
    static void ReportSearching(const std::string& name);
    static void ReportMissing(const std::string& name);
    // A service being destroyed leaves the registry, so no lookup hands out a dead object.
    static void Forget(const IService* service);
    static std::unordered_map<std::type_index, IService*>& Dictionary();
};

}  // namespace Hatchvale
