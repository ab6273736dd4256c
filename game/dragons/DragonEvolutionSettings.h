#pragma once
// One evolution line: the baby kind and the adult kind it grows into. Either may be left out in
// content; the evolution graph reports that.
#include "engine/assets/DataAsset.h"
#include "game/dragons/DragonType.h"

namespace Hatchvale {

class DragonEvolutionSettings : public engine::DataAsset {
public:
    const DragonType* Baby = nullptr;
    const DragonType* Adult = nullptr;

    template <class V>
    void Fields(V& v) {
        v.Optional("Baby", Baby);
        v.Optional("Adult", Adult);
    }
};

}  // namespace Hatchvale
