#pragma once
// Keys: at most three, spent on opening reward chests.
#include "game/economy/Currency.h"

namespace Hatchvale {

class Keys : public Currency {
public:
    static constexpr int MAX = 3;
    static constexpr const char* KEY = "Currency_Keys";

    Keys() : Currency(KEY, MAX) {}
};

}  // namespace Hatchvale
