#pragma once
#include <string>

#include "game/ui/UI_IntLabel.h"

namespace engine {
class Text;
}

namespace Hatchvale {

// "5/8" when it shows the total, else the prefix and the number ("x5").
class UI_DefaultIntLabel : public UI_IntLabel {
public:
    void Set(int number, int max) override;

    // Authored.
    void SetText(engine::Text* text) { _text = text; }
    void SetExtra(std::string extra) { _extra = std::move(extra); }
    void SetShowTotal(bool showTotal) { _showTotal = showTotal; }

private:
    engine::Text* _text = nullptr;
    std::string _extra;
    bool _showTotal = false;
    std::string _buffer;
};

}  // namespace Hatchvale
