#pragma once
// Internal to the loader: reads one asset file into a JSON document. Besides malformed JSON it
// rejects a key given twice in one object, which a JSON parser would otherwise settle silently by
// keeping one of the two values.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine::detail {

// `shownAs` names the file in messages.
nlohmann::json ReadAssetFile(const std::filesystem::path& path, const std::string& shownAs);

}  // namespace engine::detail
