#pragma once
// Shows an amount as a row of images, the first |amount| lit. The row may grow (when allowed) and
// shrinks, but never below the lowest length; lengths change by the nearest whole number, halves
// to even.
#include <string>
#include <vector>

#include "game/ui/UI_NumberLabel.h"

namespace engine {
class Image;
class Template;
class Transform;
}  // namespace engine

namespace Hatchvale {

class UI_ImageLabel : public UI_NumberLabel {
public:
    const std::vector<engine::Image*>& Images() const { return _images; }

    // Authored.
    void SetImage(const engine::Template* image) { _image = image; }
    void SetHolder(engine::Transform* holder) { _holder = holder; }
    void SetDisabledSprite(std::string sprite) { _disabled = std::move(sprite); }
    void SetEnabledSprite(std::string sprite) { _enabled = std::move(sprite); }
    void SetExtra(bool extra) { _extra = extra; }
    void SetLowest(int lowest) { _lowest = lowest; }

protected:
    void Awake() override;
    void UpdateLabel(float amount) override;

private:
    void Grow(int count);
    void Shrink(int count);

    const engine::Template* _image = nullptr;
    engine::Transform* _holder = nullptr;
    std::string _disabled;
    std::string _enabled;
    bool _extra = false;
    int _lowest = 3;
    std::vector<engine::Image*> _images;
    std::vector<engine::Image*> _starting;
};

}  // namespace Hatchvale
