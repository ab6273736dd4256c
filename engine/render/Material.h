#pragma once
// Named shader properties: a shared material's own values, and the per-renderer overrides laid
// over them. Properties are addressed by ShaderProperty ids; the string overloads intern the name
// first and are meant for set-up code. Writing a property that is already present never allocates.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShaderProperty.h"

namespace engine {

class ShaderProperties {
public:
    void SetColor(int id, Rgba color);
    void SetColor(std::string_view name, Rgba color) { SetColor(ShaderProperty::ToId(name), color); }
    bool HasColor(int id) const { return FindColor(id) != nullptr; }
    // Transparent black when the property is not set.
    Rgba GetColor(int id) const;
    Rgba GetColor(std::string_view name) const { return GetColor(ShaderProperty::ToId(name)); }

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(ShaderProperty::ToId(name), value); }
    bool HasFloat(int id) const { return FindFloat(id) != nullptr; }
    float GetFloat(int id) const;  // 0 when not set

    // Textures are generated at start-up and referred to by name.
    void SetTexture(int id, std::string_view texture);
    void SetTexture(std::string_view name, std::string_view texture) {
        SetTexture(ShaderProperty::ToId(name), texture);
    }
    bool HasTexture(int id) const { return FindTexture(id) != nullptr; }
    const std::string& GetTexture(int id) const;  // empty when not set

    bool IsEmpty() const { return _colors.empty() && _floats.empty() && _textures.empty(); }
    // Keeps the storage, so filling the set again does not allocate.
    void Clear();
    // Counts writes, so the drawing can tell that what it kept from an earlier frame is stale.
    std::uint32_t Version() const { return _version; }

private:
    const Rgba* FindColor(int id) const;
    const float* FindFloat(int id) const;
    const std::string* FindTexture(int id) const;

    std::vector<std::pair<int, Rgba>> _colors;
    std::vector<std::pair<int, float>> _floats;
    std::vector<std::pair<int, std::string>> _textures;
    std::uint32_t _version = 0;
};

// A shared material: renderers point at one and never change it for themselves.
class Material : public ShaderProperties {
public:
    explicit Material(std::string name) : _name(std::move(name)) {}
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

// Overrides that one renderer lays over its shared material.
class MaterialPropertyBlock : public ShaderProperties {};

}  // namespace engine
