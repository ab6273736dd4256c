/*
 * Loads, saves and deletes one string behind an interface, so its users need not know the storage.
 */
#pragma once
#include <string>
#include <string_view>

namespace Hatchvale {

class IStringPersistence {
public:
    virtual ~IStringPersistence() = default;
    virtual std::string Load() = 0;
    virtual void Save(std::string_view data) = 0;
    virtual void DeleteSaves() = 0;
};

}  // namespace Hatchvale
