/*
 * Keeps each kind of property in an unsorted vector of id and value pairs, searched from the
 * front. Setters overwrite an existing entry or append one, so an id occurs at most once per list.
 * Each write raises the version, even when the value is unchanged.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {

// Returns a const pointer for a const list. Appending to the list or clearing it invalidates the
// pointer.
template <class T>
auto* Find(T& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p.first == id; });
    return it == list.end() ? nullptr : &it->second;
}

}  // namespace

void ShaderProperties::SetColor(int id, Rgba color) {
    ++_version;
    if (auto* slot = Find(_colors, id))
        *slot = color;
    else
        _colors.emplace_back(id, color);
}

Rgba ShaderProperties::GetColor(int id) const {
    const Rgba* color = FindColor(id);
    return color ? *color : Rgba(0, 0, 0, 0);
}

void ShaderProperties::SetFloat(int id, float value) {
    ++_version;
    if (auto* slot = Find(_floats, id))
        *slot = value;
    else
        _floats.emplace_back(id, value);
}

float ShaderProperties::GetFloat(int id) const {
    const float* value = FindFloat(id);
    return value ? *value : 0.0f;
}

void ShaderProperties::SetTexture(int id, std::string_view texture) {
    ++_version;
    if (auto* slot = Find(_textures, id))
        slot->assign(texture);
    else
        _textures.emplace_back(id, std::string(texture));
}

const std::string& ShaderProperties::GetTexture(int id) const {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::string NONE;
    const std::string* texture = FindTexture(id);
    return texture ? *texture : NONE;
}

void ShaderProperties::Clear() {
    ++_version;
    _colors.clear();
    _floats.clear();
    _textures.clear();
}

const Rgba* ShaderProperties::FindColor(int id) const { return Find(_colors, id); }
const float* ShaderProperties::FindFloat(int id) const { return Find(_floats, id); }
const std::string* ShaderProperties::FindTexture(int id) const { return Find(_textures, id); }

}  // namespace engine
