#pragma once
// One line of a dragon kind's production on its book page: the cap of a pile that waits for the
// player, or "amount/period s" for passive income (5/2s: five every two seconds). For a kind the
// player has never raised the line keeps its place but gives nothing away: "?" for the amount and
// no resource's icon (even its outline would name the resource).
#include <string>

#include "game/core/Poolable.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Hatchvale {

class AccumulationResourceSettings;

class UI_Accumulation : public Poolable {
public:
    UI_Accumulation() = default;

    void Initialize(const AccumulationResourceSettings& resource, float every);
    // Whether the kind is known: what it produces shows, or only that it produces something.
    void Known(bool known);
    // Fills its parent.
    void Reset();

    // The shortest decimal that reads back as `value`: 2 as "2", 1.5 as "1.5".
    static void AppendShort(std::string& text, float value);

    // Authored.
    void SetText(engine::Text* text) { _text = text; }
    void SetIcon(engine::Image* icon) { _icon = icon; }

private:
    void Show();

    engine::Text* _text = nullptr;
    engine::Image* _icon = nullptr;
    std::string _value;
    bool _known = true;
};

}  // namespace Hatchvale
