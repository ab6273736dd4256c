/*
 * Writes the two amounts of an exchange into whichever texts are set, and in LateUpdate turns the
 * panel along the line from the camera.
 */
#include "game/ui/UI_Exchanger.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/NumberText.h"

namespace Hatchvale {

void UI_Exchanger::Set(int required, int gain) {
    std::string text;
    if (_required) {
        NumberText::Append(text, required);
        _required->Value(text);
    }
    if (_gain) {
        text.clear();
        NumberText::Append(text, gain);
        _gain->Value(text);
    }
}

void UI_Exchanger::LateUpdate() {
    if (!_lookAt) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 p = transform.Position();
    const engine::Vec3 c = camera->GetTransform().Position();
    // Leaving x at 0 stops any sideways turn. A panel at y 2, z 10 and a camera at y 5, z 4 give
    // (0, -3, 6).
    const engine::Vec3 along{0, p.y - c.y, p.z - c.z};
    if (along.SqrLength() > 0) transform.Rotation(engine::Quat::LookRotation(along));
}

}  // namespace Hatchvale
