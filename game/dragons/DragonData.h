#pragma once
// The saved form of a dragon record, kept as compact JSON in the preferences store:
// {"Count":2,"Unlocked":true,"UnlockedThisLevel":false}.
#include <optional>
#include <string>
#include <string_view>

namespace Hatchvale {

struct DragonData {
    int Count = 0;
    bool Unlocked = false;
    bool UnlockedThisLevel = false;

    std::string ToJson() const;
    // The record, or nothing (with the reason in `error`) when the text is not one. Members that
    // are absent keep their fresh values, unknown ones are ignored, and a count beyond the int range
    // is clamped to it.
    static std::optional<DragonData> FromJson(std::string_view text, std::string* error);
};

}  // namespace Hatchvale
