#pragma once
// Marks something of the world that world panels must never cover (the player's character): a
// box around its object, axis-aligned in the world, whose screen rectangle the main camera sees.
// A panel that keeps clear moves up or down off that rectangle, and hides while it cannot
// (WorldPanel). It counts while its object is active and the component enabled.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

class WorldKeepOut : public Component {
public:
    ~WorldKeepOut() override;
    static const std::vector<WorldKeepOut*>& All() { return Registry(); }
    // Counts every change of the live list and of a box: what the screen sees of them may differ.
    static std::uint64_t Changes() { return _changes; }

    // The box's centre from the object's position and its full size, in world units.
    void Box(Vec3 centre, Vec3 size) {
        _centre = centre;
        _size = size;
        ++_changes;
    }
    // The screen rectangle (pixels, origin at the bottom left) that bounds the box's corners as
    // `camera` projects them; false when a corner is behind the camera.
    bool ScreenRect(const Camera& camera, Rect& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<WorldKeepOut*>& Registry();
    void Unregister();

    Vec3 _centre{0, 1, 0};
    Vec3 _size{1, 2, 1};
    static inline std::uint64_t _changes = 0;
};

}  // namespace engine
