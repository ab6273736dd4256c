#include "game/core/MonoServices.h"

#include "game/core/Debugger.h"

namespace Hatchvale {

std::unordered_map<std::type_index, IService*>& MonoServices::Dictionary() {
    static std::unordered_map<std::type_index, IService*> dictionary;
    return dictionary;
}

IService* MonoServices::Find(std::type_index type) {
    auto& dictionary = Dictionary();
    auto it = dictionary.find(type);
    return it == dictionary.end() ? nullptr : it->second;
}

void MonoServices::Register(IService* service) {
    if (!service) {
        Debugger::Logger<WarningLogger>().Log("Registering Null. Exiting. Must Fix");
        return;
    }
    const std::type_index type = typeid(*service);
    if (!Dictionary().try_emplace(type, service).second)
        Debugger::Logger<WarningLogger>().Log("Service Already Registered :: " + engine::TypeName(type));
}

void MonoServices::Unregister(IService* service) {
    if (!service) return;
    const std::type_index type = typeid(*service);
    auto& dictionary = Dictionary();
    auto it = dictionary.find(type);
    // A second service of a registered class never joined; it must not take the first one out.
    if (it != dictionary.end() && it->second == service) {
        dictionary.erase(it);
        return;
    }
    Debugger::Logger<WarningLogger>().Log("Service Can't Unregister :: " + engine::TypeName(type));
}

void MonoServices::Clear() { Dictionary().clear(); }

void MonoServices::Forget(const IService* service) {
    std::erase_if(Dictionary(), [service](const auto& entry) { return entry.second == service; });
}

void MonoServices::ReportSearching(const std::string& name) {
    Debugger::Logger<WarningLogger>().Log("Couldn't Find Service :: " + name +
                                          ". Searching the scene for a component of that type.");
}

void MonoServices::ReportMissing(const std::string& name) {
    Debugger::Logger<WarningLogger>().Log("Service Doesn't Exist :: " + name + ".Must Fix.");
}

}  // namespace Hatchvale
