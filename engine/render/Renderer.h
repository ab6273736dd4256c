#pragma once
// Draws its object with a shared material. Per-renderer changes go into a property block that
// overrides the material's values for this renderer only, so the material itself stays shared.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
public:
    // The name of the mesh the drawing back end builds for this renderer ("LandTile", "Portal").
    const std::string& Mesh() const { return _mesh; }
    void Mesh(std::string mesh) { _mesh = std::move(mesh); }

    Material* SharedMaterial() const { return _sharedMaterial; }
    void SharedMaterial(Material* material) { _sharedMaterial = material; }

    // Replaces this renderer's overrides with a copy of `block` (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Fills `block` with this renderer's overrides (empty when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    // What this renderer draws with: its override, else its material's value.
    Rgba GetColor(int id) const;
    float GetFloat(int id) const;
    const std::string& GetTexture(int id) const;

    // Every enabled renderer on an active object, in no particular order; kept as renderers come
    // and go, so the drawing never walks the scene.
    static const std::vector<Renderer*>& All() { return Registry().Items(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static EnabledList<Renderer>& Registry();

    std::size_t _slot = EnabledList<Renderer>::NO_SLOT;
    std::string _mesh;
    Material* _sharedMaterial = nullptr;
    MaterialPropertyBlock _block;
};

}  // namespace engine
