#pragma once
// Gems: an open-ended count, spent on dragon skins.
#include "game/economy/Currency.h"

namespace Hatchvale {

class Gems : public Currency {
public:
    static constexpr int MAX = 2147483647;
    static constexpr const char* KEY = "Currency";

    Gems() : Currency(KEY, MAX) {}
};

}  // namespace Hatchvale
