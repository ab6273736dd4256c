/*
 * Keeps services in a list indexed by type key, one slot per class or interface. Register and
 * RegisterAs fill slots through Add, where the first service keeps its slot. Unregister and Forget
 * blank slots instead of erasing them, since shifting later entries would break their keys.
 */
#include "game/core/MonoServices.h"

#include "game/core/Debugger.h"

namespace Hatchvale {

void MonoServices::Add(int key, std::type_index type, IService* service, void* object) {
    std::vector<Entry>& entries = *_entries;
    const auto at = static_cast<std::size_t>(key);
    // Key 5 in a list of 3 grows it to 6; the gaps hold null services and count as free.
    if (at >= entries.size()) entries.resize(at + 1);
    if (entries[at].service) {
        Debugger::Logger<WarningLogger>().Log("Service Already Registered :: " + engine::TypeName(type));
        return;
    }
    entries[at] = Entry{service, object};
}

void MonoServices::Register(IService* service) {
    if (!service) {
        Debugger::Logger<WarningLogger>().Log("Registering Null. Exiting. Must Fix");
        return;
    }
    // A service on a scene object already carries its class's id.
    const auto* component = dynamic_cast<const engine::Component*>(service);
    const std::type_index type = typeid(*service);
    // The object stays null because a lookup by class casts the service pointer instead.
    Add(TypeKeyOf(type, component ? component->TypeId() : -1), type, service, nullptr);
}

void MonoServices::Unregister(IService* service) {
    if (!service) return;
    // A second service of a registered class never joined; it must not take the first one out.
    bool removed = false;
    // The scan goes on after a match, since one service may also hold interface slots.
    if (std::vector<Entry>* entries = _entries.Find())
        for (Entry& entry : *entries)
            if (entry.service == service) {
                entry = Entry{};
                removed = true;
            }
    if (removed) return;
    Debugger::Logger<WarningLogger>().Log("Service Can't Unregister :: " + engine::TypeName(typeid(*service)));
}

void MonoServices::Clear() { _entries.Forget(); }

// Unlike Unregister, this stays silent when nothing matches: MonoService's destructor calls it
// even for services refused as duplicates or already cleared.
void MonoServices::Forget(const IService* service) {
    std::vector<Entry>* entries = _entries.Find();
    if (!entries) return;
    for (Entry& entry : *entries)
        if (entry.service == service) entry = Entry{};
}

void MonoServices::ReportSearching(const std::string& name) {
    Debugger::Logger<WarningLogger>().Log("Couldn't Find Service :: " + name +
                                          ". Searching the scene for a component of that type.");
}

void MonoServices::ReportMissing(const std::string& name) {
    Debugger::Logger<WarningLogger>().Log("Service Doesn't Exist :: " + name + ".Must Fix.");
}

}  // namespace Hatchvale
