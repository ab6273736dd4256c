#pragma once
#include <string>
#include <utility>

#include "game/persistence/IIntPersistence.h"

namespace Hatchvale {

// One int in the preferences store under a fixed key; two objects with the same key share it.
class PreferencesIntPersistence : public IIntPersistence {
public:
    PreferencesIntPersistence(std::string name, int defaultValue)
        : _path(std::move(name)), _default(defaultValue) {}

    // The stored value, or the default when the key is absent.
    int Load() override;
    void Save(int data) override;

private:
    std::string _path;
    int _default;
};

}  // namespace Hatchvale
