#pragma once
#include <string>
#include <utility>

#include "game/persistence/IStringPersistence.h"

namespace Hatchvale {

// One string in the preferences store under a fixed key; two objects with the same key share it.
class PreferencesStringPersistence : public IStringPersistence {
public:
    PreferencesStringPersistence(std::string path, std::string defaultValue)
        : _path(std::move(path)), _default(std::move(defaultValue)) {}

    // The stored string, or the default when the key is absent.
    std::string Load() override;
    void Save(std::string_view data) override;
    // Removes the key, so the next Load() gives the default.
    void DeleteSaves() override;

private:
    std::string _path;
    std::string _default;
};

}  // namespace Hatchvale
