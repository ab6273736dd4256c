/*
 * Picks a mesh name from the base look and the skin worn in the slot, and gives it to the
 * renderer. Enabling subscribes Apply to the skins' change signal, and disabling undoes that
 * through the reference kept in between.
 */
#include "game/dragons/SkinWearer.h"

#include "engine/render/LookLibrary.h"
#include "engine/render/Renderer.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Skins.h"

namespace Hatchvale {

void SkinWearer::OnEnable() {
    Skins* skins = MonoServices::Get<Skins>();
    _skins = skins;
    if (skins) skins->OnChanged.Subscribe(this, &SkinWearer::Apply);
    // Changes raised while disabled went unheard, so the look is brought up to date here.
    Apply();
}

void SkinWearer::OnDisable() {
    if (Skins* skins = _skins.Get()) skins->OnChanged.Unsubscribe(this, &SkinWearer::Apply);
    _skins = nullptr;
}

void SkinWearer::Apply() {
    if (!_renderer || _base.empty()) return;
    const Skins* skins = _skins.Get();
    const Skin* worn = skins ? skins->Worn(_slot) : nullptr;
    std::string look = Skin::LookName(_base, worn);
    // Headless runs make no meshes at all: the name alone is what they keep.
    const engine::LookLibrary& library = engine::LookLibrary::Main();
    if (worn && library.meshes.Count() > 0 && !library.meshes.Has(look)) look = _base;
    if (_renderer->Mesh() != look) _renderer->Mesh(std::move(look));
}

}  // namespace Hatchvale
