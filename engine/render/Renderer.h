#pragma once
// Draws its object with a shared material. Per-renderer changes go into a property block that
// overrides the material's values for this renderer only, so the material itself stays shared.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SharedName.h"
#include "engine/scene/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Renderer : public Component, public TransformWatcher {
public:
    // The name of the mesh the drawing back end builds for this renderer ("LandTile", "Portal").
    const std::string& Mesh() const { return *_mesh; }
    void Mesh(std::string_view mesh) {
        _mesh = &SharedName(mesh);
        ++_drawVersion;
    }

    // Drawn as a flat silhouette wherever something opaque stands in front of it, so the player's
    // character stays in sight behind a building; such a renderer is drawn on its own every
    // frame, never merged into still geometry.
    bool ShowsThrough() const { return _showsThrough; }
    void ShowsThrough(bool shows) {
        _showsThrough = shows;
        ++_drawVersion;
    }

    Material* SharedMaterial() const { return _sharedMaterial; }
    void SharedMaterial(Material* material) {
        _sharedMaterial = material;
        ++_drawVersion;
    }

    // Replaces this renderer's overrides with a copy of `block` (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Shows `block` without a copy of its own: the caller changes it no more once handed over (a
    // theme gives one block to every renderer of the map). Setting a block later copies again.
    void SharePropertyBlock(std::shared_ptr<MaterialPropertyBlock> block);
    // Fills `block` with this renderer's overrides (empty when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return _block && !_block->IsEmpty(); }

    // What this renderer draws with: its override, else its material's value.
    Rgba GetColor(int id) const;
    float GetFloat(int id) const;
    const std::string& GetTexture(int id) const;

    // Every enabled renderer on an active object, in no particular order; kept as renderers come
    // and go, so the drawing never walks the scene.
    static const std::vector<Renderer*>& All() { return Registry().Items(); }

    // Grows whenever what this renderer draws may have changed while it is enabled: its world
    // placement (its own transform or an ancestor's), its mesh, its material or its overrides,
    // and on every enabling. The drawing keeps the transformed mesh of a renderer while this
    // stays the same.
    std::uint32_t DrawVersion() const { return _drawVersion + (_sharedMaterial ? _sharedMaterial->Version() : 0); }
    // An animator began posing this renderer (see the drawing's model of an animated object):
    // what the drawing kept of it is stale.
    void PoseChanged() { ++_drawVersion; }
    // Where the drawing keeps what it made of this renderer: the id of the keeper and a slot of
    // its own. Nothing else reads them.
    std::uint32_t drawKeeper = 0;
    int drawSlot = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged(bool parentChanged) override;

private:
    static EnabledList<Renderer>& Registry();

    std::size_t _slot = EnabledList<Renderer>::NO_SLOT;
    const std::string* _mesh = &SharedName({});  // shared with every renderer of that mesh
    Material* _sharedMaterial = nullptr;
    // None until one is set, so a renderer without one does not carry an empty block; shared
    // between renderers when handed out by SharePropertyBlock.
    std::shared_ptr<MaterialPropertyBlock> _block;
    std::uint32_t _drawVersion = 0;
    bool _showsThrough = false;
};

}  // namespace engine
