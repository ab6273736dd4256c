#pragma once
// Dresses one renderer in the skin worn in its slot: the renderer draws its base look ("Player", a
// dragon kind's model) or that look's variant for the worn skin, and changes the moment the skin
// worn changes. A variant the content did not make (a look drawn without skins) leaves the base.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/dragons/Skin.h"

namespace engine {
class Renderer;
}

namespace Hatchvale {

class Skins;

class SkinWearer : public engine::Component {
public:
    // Authored.
    void SetRenderer(engine::Renderer* renderer) { _renderer = renderer; }
    void SetBase(std::string base) { _base = std::move(base); }
    void SetSlot(SkinSlot slot) { _slot = slot; }

    SkinSlot Slot() const { return _slot; }
    // Draws what the worn skin asks for.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Renderer* _renderer = nullptr;
    std::string _base;
    SkinSlot _slot = SkinSlot::Player;
    engine::Ref<Skins> _skins;
};

}  // namespace Hatchvale
