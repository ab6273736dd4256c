#pragma once
#include <string>
#include <utility>

#include "game/persistence/IIntPersistence.h"

namespace Hatchvale {

// One int in the preferences store under a fixed key; two objects with the same key share it.
class PreferencesIntPersistence : public IIntPersistence {
public:
    PreferencesIntPersistence(std::string name, int defaultValue) : _path(std::move(name)), _default(defaultValue) {}

    // The stored value, or the default when the key is absent.
    int Load() override;
    void Save(int data) override;
    // Writes the default when the key is absent. A key's first write makes room for it in the
    // store; an owner made while a level is built calls this so its first save in play does not.
    void Reserve();
    const std::string& Key() const { return _path; }

private:
    std::string _path;
    int _default;
};

}  // namespace Hatchvale
