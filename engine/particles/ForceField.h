#pragma once
// A spherical volume that pushes the particles of the emitters that opt in. Inside the radius a
// particle gains `Force` (a constant acceleration, world units per second squared) and
// `Gravity` times the unit direction towards the field's centre (negative pushes outwards).
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ForceField : public Component {
public:
    ~ForceField() override;

    float Radius() const { return _radius; }
    void Radius(float radius) { _radius = radius < 0 ? 0 : radius; }
    Vec3 Force() const { return _force; }
    void Force(Vec3 force) { _force = force; }
    float Gravity() const { return _gravity; }
    void Gravity(float gravity) { _gravity = gravity; }

    // The acceleration this field gives a particle at `position` (zero outside the radius).
    Vec3 AccelerationAt(Vec3 position) const;

    // The enabled fields of every scene, in the order they were enabled.
    static const std::vector<ForceField*>& Active() { return Registry(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<ForceField*>& Registry();
    void Leave();

    float _radius = 1;
    Vec3 _force{};
    float _gravity = 0;
};

}  // namespace engine
