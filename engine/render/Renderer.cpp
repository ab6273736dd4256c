#include "engine/render/Renderer.h"

namespace engine {

// Copy assignment keeps the destination's storage, so re-applying a block of the same shape
// each frame does not allocate.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    _block = block;
    ++_drawVersion;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }

Rgba Renderer::GetColor(int id) const {
    if (_block.HasColor(id) || !_sharedMaterial) return _block.GetColor(id);
    return _sharedMaterial->GetColor(id);
}

float Renderer::GetFloat(int id) const {
    if (_block.HasFloat(id) || !_sharedMaterial) return _block.GetFloat(id);
    return _sharedMaterial->GetFloat(id);
}

const std::string& Renderer::GetTexture(int id) const {
    if (_block.HasTexture(id) || !_sharedMaterial) return _block.GetTexture(id);
    return _sharedMaterial->GetTexture(id);
}

EnabledList<Renderer>& Renderer::Registry() {
    static EnabledList<Renderer> all(4096);
    return all;
}

// While enabled it hears its placement change; while disabled nothing draws it, and enabling
// counts as a change, since it may have moved meanwhile.
void Renderer::OnEnable() {
    if (_slot != EnabledList<Renderer>::NO_SLOT) return;
    Registry().Add(this, _slot);
    GetTransform().AddWatcher(*this);
    ++_drawVersion;
}

void Renderer::OnDisable() {
    if (_slot == EnabledList<Renderer>::NO_SLOT) return;
    Registry().Remove(this, _slot, [](Renderer& other) -> std::size_t& { return other._slot; });
    GetTransform().RemoveWatcher(*this);
}

void Renderer::OnTransformChanged(bool /*parentChanged*/) { ++_drawVersion; }

}  // namespace engine
