#pragma once
// The panel over an exchanger: what it takes and what it gives. It hangs in the world and tilts
// every frame toward the camera about the world x axis only.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class UI_Exchanger : public engine::Component {
public:
    void Set(int required, int gain);

    void LateUpdate() override;

    // Authored.
    void SetRequired(engine::Text* required) { _required = required; }
    void SetGain(engine::Text* gain) { _gain = gain; }

private:
    engine::Text* _required = nullptr;
    engine::Text* _gain = nullptr;
};

}  // namespace Hatchvale
