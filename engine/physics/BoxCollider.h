#pragma once
// A box collider; Size is the full extent in the object's local units.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::One()) : _size(size) {}

    Vec3 Size() const { return _size; }
    void Size(Vec3 size);

    CollisionShape WorldShape() const override;

private:
    Vec3 _size;
};

}  // namespace engine
