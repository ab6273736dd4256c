#include "engine/render/Renderer.h"

namespace engine {

// Copy assignment keeps the destination's storage, so re-applying a block of the same shape
// each frame does not allocate.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    // A block shared with other renderers stays as they were given it.
    if (!_block || _block.use_count() > 1)
        _block = std::make_shared<MaterialPropertyBlock>(block);
    else
        *_block = block;
    ++_drawVersion;
}

void Renderer::SharePropertyBlock(std::shared_ptr<MaterialPropertyBlock> block) {
    _block = std::move(block);
    ++_drawVersion;
}

namespace {
const MaterialPropertyBlock NO_BLOCK;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block ? *_block : NO_BLOCK; }

Rgba Renderer::GetColor(int id) const {
    const MaterialPropertyBlock& own = _block ? *_block : NO_BLOCK;
    if (own.HasColor(id) || !_sharedMaterial) return own.GetColor(id);
    return _sharedMaterial->GetColor(id);
}

float Renderer::GetFloat(int id) const {
    const MaterialPropertyBlock& own = _block ? *_block : NO_BLOCK;
    if (own.HasFloat(id) || !_sharedMaterial) return own.GetFloat(id);
    return _sharedMaterial->GetFloat(id);
}

const std::string& Renderer::GetTexture(int id) const {
    const MaterialPropertyBlock& own = _block ? *_block : NO_BLOCK;
    if (own.HasTexture(id) || !_sharedMaterial) return own.GetTexture(id);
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
