/*
 * Lists the enabled boxes, counting changes, and projects a box's eight corners through a camera
 * to find the screen rectangle that bounds them.
 */
#include "engine/ui/WorldKeepOut.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::vector<WorldKeepOut*>& WorldKeepOut::Registry() {
    static std::vector<WorldKeepOut*> all;
    return all;
}

WorldKeepOut::~WorldKeepOut() { Unregister(); }

void WorldKeepOut::OnEnable() {
    Unregister();
    Registry().push_back(this);
    ++_changes;
}

void WorldKeepOut::OnDisable() { Unregister(); }

void WorldKeepOut::Unregister() {
    std::erase(Registry(), this);
    ++_changes;
}

bool WorldKeepOut::ScreenRect(const Camera& camera, Rect& out) const {
    const Vec3 middle = GetTransform().Position() + _centre;
    const Vec3 half = _size * 0.5f;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner pick the side on x, y and z: corner 5 (binary 101) is +x, -y,
        // +z.
        const Vec3 at{middle.x + (corner & 1 ? half.x : -half.x), middle.y + (corner & 2 ? half.y : -half.y),
                      middle.z + (corner & 4 ? half.z : -half.z)};
        const Vec3 screen = camera.WorldToScreenPoint(at);
        // One corner at or before the near plane fails the whole box and leaves out untouched; the
        // negated test also rejects a NaN depth.
        if (!(screen.z > camera.NearClipPlane)) return false;
        // The first corner seeds the bounds, as starting from 0 would stretch them to the screen's
        // origin.
        if (corner == 0) {
            minX = maxX = screen.x;
            minY = maxY = screen.y;
        } else {
            minX = std::min(minX, screen.x);
            maxX = std::max(maxX, screen.x);
            minY = std::min(minY, screen.y);
            maxY = std::max(maxY, screen.y);
        }
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

}  // namespace engine
