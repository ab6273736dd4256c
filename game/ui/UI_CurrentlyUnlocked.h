#pragma once
// A counter of the dragon kinds the player holds, "3/8 Dragons Unlocked" or just "3".
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class Dragons;

class UI_CurrentlyUnlocked : public engine::Component {
public:
    void Set();

    // Authored.
    void SetText(engine::Text* text) { _text = text; }
    void SetShowTotal(bool showTotal) { _showTotal = showTotal; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* _text = nullptr;
    bool _showTotal = true;
    Dragons* _dragons = nullptr;
    bool _listening = false;
    std::string _value;
};

}  // namespace Hatchvale
