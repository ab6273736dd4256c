// The dragon record's JSON as the store hands it back: any text either reads as a record that
// writes back to the same record, or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/dragons/DragonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto record = Hatchvale::DragonData::FromJson(text, &error);
    if (!record) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const auto again = Hatchvale::DragonData::FromJson(record->ToJson(), nullptr);
    if (!again || again->Count != record->Count || again->Unlocked != record->Unlocked ||
        again->UnlockedThisLevel != record->UnlockedThisLevel)
        std::abort();
    return 0;
}
