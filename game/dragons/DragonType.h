#pragma once
// One kind of dragon. Its name forms the saved key of its record, so names are unique among the
// kinds; its settings are the idle income a dragon of this kind produces.
#include <string>
#include <utility>

#include "engine/assets/DataAsset.h"
#include "game/economy/AccumulationSettings.h"

namespace Hatchvale {

class DragonType : public engine::DataAsset {
public:
    // The authored name; a kind made in code without one goes by its asset name.
    const std::string& Name() const { return _name.empty() ? engine::DataAsset::Name() : _name; }
    void Name(std::string name) { _name = std::move(name); }
    const AccumulationSettings& Settings() const { return _settings; }
    void Settings(AccumulationSettings settings) { _settings = std::move(settings); }

    template <class V>
    void Fields(V& v) {
        v.KeyName("Name", _name);
        // The file name is what other assets call the kind, the Name what its save is kept under:
        // two names for one kind would let a renamed file silently start a fresh record.
        v.Check("Name", _name == engine::DataAsset::Name(),
                "the dragon is named \"" + _name + "\" but its file is " + engine::DataAsset::Name() +
                    ".json: give it the name of its file");
        v("Settings", _settings);
    }

private:
    std::string _name;
    AccumulationSettings _settings;
};

}  // namespace Hatchvale
