#pragma once
#include <string>
#include <utility>

#include "game/persistence/IFloatPersistence.h"

namespace Hatchvale {

// One float in the preferences store under a fixed key; two objects with the same key share it.
class PreferencesFloatPersistence : public IFloatPersistence {
public:
    PreferencesFloatPersistence(std::string name, float defaultValue)
        : _path(std::move(name)), _default(defaultValue) {}

    // The stored value, or the default when the key is absent.
    float Load() override;
    void Save(float data) override;

private:
    std::string _path;
    float _default;
};

}  // namespace Hatchvale
