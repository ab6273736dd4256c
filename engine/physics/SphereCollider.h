#pragma once
// A sphere collider; Radius is in the object's local units.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void Radius(float radius);

    CollisionShape WorldShape() const override;

private:
    float _radius;
};

}  // namespace engine
