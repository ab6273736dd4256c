#pragma once
// One kind of material the player collects. Its authored name is shown on screen and forms the
// saved keys of its balance. Kinds compare by identity: two assets are the same kind only when
// they are the same object, whatever their names.
#include <string>
#include <utility>

#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class ResourceType : public engine::DataAsset {
public:
    // The authored name; a kind made in code without one goes by its asset name.
    const std::string& Name() const { return _name.empty() ? engine::DataAsset::Name() : _name; }
    void Name(std::string name) { _name = std::move(name); }

    template <class V>
    void Fields(V& v) {
        v.KeyName("Name", _name);
    }

private:
    std::string _name;
};

}  // namespace Hatchvale
