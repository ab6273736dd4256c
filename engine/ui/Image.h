#pragma once
// A user-interface image: a sprite drawn tinted by a colour and cut by a fill amount. Sprites are
// generated at start-up and named, so an image refers to its sprite by name.
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    // The drawn share of the sprite, 0..1.
    float FillAmount() const { return _fillAmount; }
    void FillAmount(float amount);

    const std::string& Sprite() const { return _sprite; }
    void Sprite(std::string sprite) { _sprite = std::move(sprite); }

    // Set: the sprite keeps its own shape, as large as fits and centred in the rectangle (a
    // picture); otherwise it is stretched over the whole rectangle (a panel, a bar).
    bool PreserveAspect() const { return _preserveAspect; }
    void PreserveAspect(bool preserve) { _preserveAspect = preserve; }

private:
    float _fillAmount = 1;
    bool _preserveAspect = false;
    std::string _sprite;
};

}  // namespace engine
