#pragma once
// The registry of long-lived services, keyed by each service's own (most derived) class, and by
// any interface a service registers itself under, so that a folder below the service's own can
// find it by what it offers rather than by its class.
// A lookup that comes before a service has woken finds it in the active scene and sets it up on
// the spot, so the order in which the engine wakes services never matters.
// Keys are the small integers of TypeKey, so a lookup is an index into a list.
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "game/core/IService.h"
#include "game/core/MonoService.h"
#include "game/core/TypeKey.h"

namespace Hatchvale {

class MonoServices {
public:
    // The service registered under T, or nullptr. T is the concrete class (not a base), or an
    // interface that a service registered itself under with RegisterAs.
    template <class T>
    static T* Get() {
        if (T* found = Registered<T>()) return found;
        return FindInScene<T>();
    }

    static void Register(IService* service);
    // Registers `service` under the interface I as well as under its class; a service calls it
    // from its own set-up. The first service of an interface keeps it, as with classes.
    template <class I, class S>
    static void RegisterAs(S* service) {
        static_assert(std::is_base_of_v<I, S> && std::is_base_of_v<IService, S>,
                      "a service registers under an interface it implements");
        if (!service) {
            Register(nullptr);
            return;
        }
        Add(TypeKey<I>(), typeid(I), service, static_cast<I*>(service));
    }
    // Removes the entries of this very service (its class's and its interfaces'); another
    // service's entries stay.
    static void Unregister(IService* service);
    static void Clear();
    static void Restart() { Clear(); }

private:
    friend class MonoService;

    struct Entry {
        IService* service = nullptr;  // none: nothing registered under this key
        void* object = nullptr;       // the service as the interface of its key; unused for a class's key
    };

    template <class T>
    static T* Registered() {
        const auto key = static_cast<std::size_t>(TypeKey<T>());
        const std::vector<Entry>* entries = _entries.Find();
        if (!entries || key >= entries->size()) return nullptr;
        if constexpr (std::is_base_of_v<IService, T>)
            return static_cast<T*>((*entries)[key].service);
        else
            return static_cast<T*>((*entries)[key].object);
    }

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
        IService* service = nullptr;
        if constexpr (std::is_base_of_v<IService, T>)
            service = found;
        else
            service = dynamic_cast<IService*>(found);
        if (service) service->Initialize();
        if (T* registered = Registered<T>()) return registered;
        // Set up before a Clear() (Initialize() did nothing), or a component that offers the
        // interface without being a service: hand out the live one unregistered.
        return found;
    }

    static void Add(int key, std::type_index type, IService* service, void* object);
    static void ReportSearching(const std::string& name);
    static void ReportMissing(const std::string& name);
    // A service being destroyed leaves the registry, so no lookup hands out a dead object.
    static void Forget(const IService* service);
    // The run's registry: a run's end forgets every entry.
    static inline engine::RunLocal<std::vector<Entry>> _entries;
};

}  // namespace Hatchvale
