#pragma once
// One line of a dragon kind's production on its book page: the cap of a pile that waits for the
// player, or "amount/period s" for passive income (5/2s: five every two seconds).
#include <string>

#include "game/core/Poolable.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class AccumulationResourceSettings;

class UI_Accumulation : public Poolable {
public:
    UI_Accumulation() = default;

    void Initialize(const AccumulationResourceSettings& resource, float every);
    // Fills its parent.
    void Reset();

    // The shortest decimal that reads back as `value`: 2 as "2", 1.5 as "1.5".
    static void AppendShort(std::string& text, float value);

    // Authored.
    void SetText(engine::Text* text) { _text = text; }

private:
    engine::Text* _text = nullptr;
    std::string _value;
};

}  // namespace Hatchvale
