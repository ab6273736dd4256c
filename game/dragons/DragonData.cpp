/*
 * Converts a dragon record to compact JSON and back. Reading is strict about the type of the known
 * members but lenient about absent or unknown ones, and reports failure through an empty optional
 * and never a half-filled record.
 */
#include "game/dragons/DragonData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace Hatchvale {

namespace {

using Json = nlohmann::ordered_json;

// Expects a value already known to be an integer. The parser stores non-negative integers as
// unsigned and negative ones as signed, so each is read in its own 64-bit type before narrowing:
// 3000000000 gives 2147483647 and -3000000000 gives -2147483648.
int ClampedInt(const Json& number) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(MAX) ? MAX : static_cast<int>(value);
    }
    const auto value = number.get<std::int64_t>();
    if (value > MAX) return MAX;
    if (value < MIN) return MIN;
    return static_cast<int>(value);
}

}  // namespace

std::string DragonData::ToJson() const {
    Json json;
    json["Count"] = Count;
    json["Unlocked"] = Unlocked;
    json["UnlockedThisLevel"] = UnlockedThisLevel;
    return json.dump();
}

std::optional<DragonData> DragonData::FromJson(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so malformed text yields a discarded value, tested
    // below, instead of a throw.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    auto fail = [error](std::string reason) -> std::optional<DragonData> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (json.is_discarded()) return fail("not JSON");
    if (!json.is_object()) return fail("not a JSON object");

    DragonData data;
    for (const auto& [key, value] : json.items()) {
        if (key == "Count") {
            // Rejects 2.0 as well as text, since the parser keeps a number with a fraction part as
            // floating point.
            if (!value.is_number_integer()) return fail("\"Count\" is not a whole number");
            data.Count = ClampedInt(value);
        } else if (key == "Unlocked" || key == "UnlockedThisLevel") {
            if (!value.is_boolean()) return fail("\"" + key + "\" is not true or false");
            (key == "Unlocked" ? data.Unlocked : data.UnlockedThisLevel) = value.get<bool>();
        }
        // Other members are left alone: the known ones are still worth keeping.
    }
    return data;
}

}  // namespace Hatchvale
