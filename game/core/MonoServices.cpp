/*
 * Holds the one map from class to service entry that the lookup templates read and that
 * registration fills. Entries are added by type but removed by service pointer, so one call drops
 * a service's class entry and its interface entries together.
 */
#include "game/core/MonoServices.h"

#include "game/core/Debugger.h"

namespace Hatchvale {

std::unordered_map<std::type_index, MonoServices::Entry>& MonoServices::Dictionary() {
    // Built on first use, so a registration can't come before the map exists.
    static std::unordered_map<std::type_index, Entry> dictionary;
    return dictionary;
}

IService* MonoServices::FindService(std::type_index type) {
    auto& dictionary = Dictionary();
    auto it = dictionary.find(type);
    return it == dictionary.end() ? nullptr : it->second.service;
}

// The pointer is untyped, so the caller must cast it back to exactly the interface of its key, as
// RegisterAs stored it.
void* MonoServices::FindObject(std::type_index type) {
    auto& dictionary = Dictionary();
    auto it = dictionary.find(type);
    return it == dictionary.end() ? nullptr : it->second.object;
}

void MonoServices::Add(std::type_index type, IService* service, void* object) {
    // try_emplace leaves an existing entry untouched and reports false, so the first registration
    // wins and the later one only logs.
    if (!Dictionary().try_emplace(type, Entry{service, object}).second)
        Debugger::Logger<WarningLogger>().Log("Service Already Registered :: " + engine::TypeName(type));
}

void MonoServices::Register(IService* service) {
    if (!service) {
        Debugger::Logger<WarningLogger>().Log("Registering Null. Exiting. Must Fix");
        return;
    }
    // Dereferencing makes typeid give the run-time class, even though the parameter is an IService
    // pointer.
    Add(typeid(*service), service, nullptr);
}

void MonoServices::Unregister(IService* service) {
    if (!service) return;
    // A second service of a registered class never joined; it must not take the first one out.
    if (std::erase_if(Dictionary(), [service](const auto& entry) { return entry.second.service == service; }) > 0)
        return;
    Debugger::Logger<WarningLogger>().Log("Service Can't Unregister :: " + engine::TypeName(typeid(*service)));
}

void MonoServices::Clear() { Dictionary().clear(); }

// Called from the MonoService destructor, when the derived part is already gone, so it matches by
// address instead of by class. Finding no entry is normal here and logs nothing.
void MonoServices::Forget(const IService* service) {
    std::erase_if(Dictionary(), [service](const auto& entry) { return entry.second.service == service; });
}

void MonoServices::ReportSearching(const std::string& name) {
    Debugger::Logger<WarningLogger>().Log("Couldn't Find Service :: " + name +
                                          ". Searching the scene for a component of that type.");
}

void MonoServices::ReportMissing(const std::string& name) {
    Debugger::Logger<WarningLogger>().Log("Service Doesn't Exist :: " + name + ".Must Fix.");
}

}  // namespace Hatchvale
