#pragma once
// One skin on the wardrobe: its look (colour swatches of what it dresses), its name and caption,
// its price and its state, and the one button that does what the state allows: buy it, wear it,
// or take it off again.
#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Hatchvale {

class Skin;
class UI_Button;
class UI_Wardrobe;

enum class SkinState { Affordable, TooDear, Owned, Worn };

class UI_SkinCard : public engine::Component {
public:
    static constexpr int SWATCHES = 4;
    static constexpr const char* BUY = "Buy";
    static constexpr const char* TOO_DEAR = "Too dear";
    static constexpr const char* WEAR = "Wear";
    static constexpr const char* WORN = "Worn";

    // Which skin it shows, for which wardrobe; shows it at once.
    void Show(Skin* skin, UI_Wardrobe* wardrobe);
    void Refresh();

    Skin* Shown() const { return _skin; }
    SkinState State() const { return _state; }
    UI_Button* Button() const { return _button; }

    // Authored.
    void SetName(engine::Text* name) { _name = name; }
    void SetCaption(engine::Text* caption) { _caption = caption; }
    void SetPrice(engine::Text* price) { _price = price; }
    void SetAction(UI_Button* button, engine::Text* label, engine::Image* face) {
        _button = button;
        _actionLabel = label;
        _actionFace = face;
    }
    void SetSwatch(int i, engine::Image* swatch) {
        if (i >= 0 && i < SWATCHES) _swatches[static_cast<std::size_t>(i)] = swatch;
    }
    void SetItem(engine::Text* item) { _item = item; }

private:
    void Pressed();

    Skin* _skin = nullptr;
    UI_Wardrobe* _wardrobe = nullptr;
    SkinState _state = SkinState::TooDear;
    engine::Text* _name = nullptr;
    engine::Text* _caption = nullptr;
    engine::Text* _price = nullptr;
    engine::Text* _item = nullptr;
    UI_Button* _button = nullptr;
    engine::Text* _actionLabel = nullptr;
    engine::Image* _actionFace = nullptr;
    std::array<engine::Image*, SWATCHES> _swatches{};
    bool _subscribed = false;
};

}  // namespace Hatchvale
