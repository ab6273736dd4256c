/*
 * Shows an amount by fitting a row of images to its magnitude and then choosing each image's
 * sprite. Awake takes the images found under the holder as the first row. UpdateLabel resizes
 * before it sets sprites, so images just added get theirs in the same call; new ones join at the
 * end and removed ones leave from the front.
 */
#include "game/ui/UI_ImageLabel.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void UI_ImageLabel::Awake() {
    if (!_holder) {
        Debugger::Logger<WarningLogger>().Log("UI_ImageLabel :: " + Object().Name() + " has no holder. Must Fix.",
                                              &Object());
        return;
    }
    _holder->Object().GetComponentsInChildren(_starting, false);
    _images = _starting;
}

void UI_ImageLabel::UpdateLabel(float amount) {
    const float a = std::fabs(amount);
    const auto count = static_cast<float>(_images.size());
    // The rounded difference is what changes the length: three images and 4.5 differ by 1.5, which
    // rounds to 2 and makes five, while 3.5 differs by 0.5, which rounds to 0.
    if (_extra && a > count)
        Grow(static_cast<int>(engine::math::RoundHalfEven(a - count)));
    else if (a < count && a >= static_cast<float>(_lowest))
        Shrink(static_cast<int>(engine::math::RoundHalfEven(count - a)));
    for (std::size_t i = 0; i < _images.size(); ++i) {
        // A fraction lights one more image: 2.5 lights indexes 0, 1 and 2.
        const std::string& sprite = static_cast<float>(i) < a ? _enabled : _disabled;
        // Names are compared first so that showing the same amount again copies nothing.
        if (_images[i]->Sprite() != sprite) _images[i]->Sprite(sprite);
    }
}

void UI_ImageLabel::Grow(int count) {
    if (count <= 0) return;
    if (!_image || !_holder) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_ImageLabel :: " + Object().Name() + " needs an image template and a holder to grow. Must Fix.",
            &Object());
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& copy = GetScene().Instantiate(*_image, &_holder->Object());
        engine::Transform& transform = copy.GetTransform();
        transform.LocalPosition(engine::Vec3::Zero());
        transform.LocalScale(engine::Vec3::One());
        transform.LocalRotation(engine::Quat::Identity());
        auto* image = copy.GetComponent<engine::Image>();
        if (!image) {
            Debugger::Logger<WarningLogger>().Log(
                "UI_ImageLabel :: The image template of " + Object().Name() + " has no image. Must Fix.", &Object());
            // The useless copy must not stay under the holder, and further copies would come from
            // the same template, so growing ends here.
            GetScene().Destroy(copy);
            return;
        }
        _images.push_back(image);
    }
}

void UI_ImageLabel::Shrink(int count) {
    // Clamped at both ends so that the erase below stays inside the row.
    const auto removed = std::min(static_cast<std::size_t>(std::max(count, 0)), _images.size());
    for (std::size_t i = 0; i < removed; ++i) GetScene().Destroy(_images[i]->Object());
    _images.erase(_images.begin(), _images.begin() + static_cast<std::ptrdiff_t>(removed));
}

}  // namespace Hatchvale
