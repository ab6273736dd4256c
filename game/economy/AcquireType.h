#pragma once
#include "engine/assets/AssetReader.h"

namespace Hatchvale {

// What a purchase is priced in: a resource that drains from a balance (or, for the kind that
// counts unlocked lands, a balance that must be reached), or a number of unlocked dragon kinds.
enum class AcquireType : int { Resource = 0, Dragons = 1 };

}  // namespace Hatchvale

template <>
struct engine::EnumNames<Hatchvale::AcquireType> {
    static constexpr engine::EnumName<Hatchvale::AcquireType> VALUES[] = {
        {"Resource", Hatchvale::AcquireType::Resource}, {"Dragons", Hatchvale::AcquireType::Dragons}};
};
