#include "game/ui/UI_Buy.h"

#include <cstring>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/economy/IAcquirable.h"
#include "game/ui/UI_BuyAnimation.h"
#include "game/ui/UI_IntLabel.h"

namespace Hatchvale {

void UI_Buy::StopFollowing() {
    // If the purchase is already gone the lock gives null, and only the weak pointer is cleared.
    if (std::shared_ptr<IAcquirable> previous = _acquirable.lock())
        previous->OnUpdated().Unsubscribe(this, &UI_Buy::Set);
    _acquirable.reset();
}

void UI_Buy::Initialize(const std::shared_ptr<IAcquirable>& acquirable) {
    StopFollowing();
    // A null purchase leaves the tag following nothing, with its last label still up.
    if (!acquirable) return;
    _acquirable = acquirable;
    acquirable->OnUpdated().Subscribe(this, &UI_Buy::Set);
    Set(*acquirable);
}

void UI_Buy::Set(IAcquirable& acquirable) {
    if (_label) _label->Set(acquirable.Owed(), acquirable.Required());
    if (_animation) _animation->Animate();
}

void UI_Buy::Show() {
    if (_visuals) _visuals->SetActive(true);
}

void UI_Buy::Hide() {
    if (_visuals) _visuals->SetActive(false);
}

bool UI_Buy::Showing() const { return _visuals && _visuals->ActiveInHierarchy(); }

void UI_Buy::LateUpdate() {
    engine::Transform& transform = GetTransform();
    if (!_lookAt) {
        // Written only when it differs: a write counts as a change even when nothing turns, and
        // makes the panel the tag stands on be placed again every frame.
        const engine::Quat upright = engine::Quat::Identity();
        const engine::Quat now = transform.Rotation();
        if (std::memcmp(&now, &upright, sizeof now) != 0) transform.Rotation(upright);
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Tilted towards the camera about world x only, so tags never turn sideways.
    const engine::Vec3 p = transform.Position();
    const engine::Vec3 c = camera->GetTransform().Position();
    const engine::Vec3 along{0, p.y - c.y, p.z - c.z};
    if (!(along.SqrLength() > 0)) return;
    const engine::Quat facing = engine::Quat::LookRotation(along);
    const engine::Quat now = transform.Rotation();
    if (std::memcmp(&now, &facing, sizeof now) != 0) transform.Rotation(facing);
}

void UI_Buy::OnDestroy() {
    StopFollowing();
    Poolable::OnDestroy();
}

}  // namespace Hatchvale
