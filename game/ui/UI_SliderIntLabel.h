#pragma once
#include <string>

#include "game/ui/UI_IntLabel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Hatchvale {

// A bar filled by the share of the maximum reached, with "number/max" beside it.
class UI_SliderIntLabel : public UI_IntLabel {
public:
    void Set(int number, int max) override;

    // Authored.
    void SetImage(engine::Image* image) { _image = image; }
    void SetText(engine::Text* text) { _text = text; }

private:
    engine::Image* _image = nullptr;
    engine::Text* _text = nullptr;
    std::string _buffer;
};

}  // namespace Hatchvale
