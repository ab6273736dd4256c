#pragma once
// One entry of the authored list of levels. Past the end of the list the game keeps drawing
// levels at random among the randomizable ones.
#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class Level : public engine::DataAsset {
public:
    ~Level() override = 0;

    bool Randomizable = true;

    template <class V>
    void Fields(V& v) {
        v.Optional("Randomizable", Randomizable);
    }
};

inline Level::~Level() = default;

}  // namespace Hatchvale
