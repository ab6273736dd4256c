#include "engine/render/Renderer.h"

namespace engine {

// Copy assignment keeps the destination's storage, so re-applying a block of the same shape
// each frame does not allocate.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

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

std::vector<Renderer*>& Renderer::Registry() {
    // Reserved once, so pools switching copies on and off never grow it in play.
    static std::vector<Renderer*> renderers = [] {
        std::vector<Renderer*> all;
        all.reserve(4096);
        return all;
    }();
    return renderers;
}

// Swap-remove with a remembered slot keeps enabling and disabling O(1), which matters when pools
// toggle hundreds of copies in one frame.
void Renderer::OnEnable() {
    auto& all = Registry();
    _slot = all.size();
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = Registry();
    if (_slot >= all.size() || all[_slot] != this) return;
    all[_slot] = all.back();
    all[_slot]->_slot = _slot;
    all.pop_back();
    _slot = static_cast<std::size_t>(-1);
}

}  // namespace engine
