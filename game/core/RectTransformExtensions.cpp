/*
 * Measures a UI rectangle in world space. The size comes from the local rectangle, not from the
 * corners: 200 wide at scale 0.5 gives 100.
 */
#include "game/core/RectTransformExtensions.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Hatchvale {

engine::Rect RectTransformExtensions::GetWorldRect(engine::RectTransform& rect) {
    engine::Vec3 corners[4];
    rect.GetWorldCorners(corners);
    const engine::Vec3 scale = rect.GetTransform().LossyScale();
    const engine::Rect local = rect.GetRect();
    return {corners[0].x, corners[0].y, local.width * scale.x, local.height * scale.y};
}

}  // namespace Hatchvale
