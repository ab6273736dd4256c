#pragma once
// The panel over an exchanger: what it takes and what it gives. It hangs in the world and tilts
// every frame toward the camera about the world x axis only.
#include <string>

#include "engine/scene/Component.h"
#include "game/economy/IExchangeView.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class UI_Exchanger : public engine::Component, public IExchangeView {
public:
    void Set(int required, int gain) override;

    void LateUpdate() override;

    // Authored. A panel drawn through a world panel is already square to the screen and leaves
    // its rotation alone.
    void SetLookAt(bool lookAt) { _lookAt = lookAt; }
    void SetRequired(engine::Text* required) { _required = required; }
    void SetGain(engine::Text* gain) { _gain = gain; }

private:
    bool _lookAt = true;
    engine::Text* _required = nullptr;
    engine::Text* _gain = nullptr;
};

}  // namespace Hatchvale
