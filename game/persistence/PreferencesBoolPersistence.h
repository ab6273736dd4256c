#pragma once
#include <string>
#include <utility>

#include "game/persistence/IBoolPersistence.h"

namespace Hatchvale {

// A bool kept in the preferences store as the int 1 or 0 under a fixed key. Any stored int other
// than 1 reads as false.
class PreferencesBoolPersistence : public IBoolPersistence {
public:
    PreferencesBoolPersistence(std::string name, bool defaultValue) : _path(std::move(name)), _default(defaultValue) {}

    bool Load() override;
    void Save(bool boolean) override;

private:
    std::string _path;
    bool _default;
};

}  // namespace Hatchvale
