/*
 * Computes the push of a spherical field and keeps the list of enabled fields that emitters walk.
 * The list holds plain pointers, so a field enters it in OnEnable and must leave it before it is
 * gone, through OnDisable or the destructor.
 */
#include "engine/particles/ForceField.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

ForceField::~ForceField() { Leave(); }

Vec3 ForceField::AccelerationAt(Vec3 position) const {
    const Vec3 centre = GetTransform().Position();
    const Vec3 offset = centre - position;
    // Compares squares, which avoids a square root; a point exactly on the radius is still inside.
    if (offset.SqrLength() > _radius * _radius) return Vec3{};
    // The pull does not weaken with distance: with gravity 3 and no force, a particle gets 3
    // towards the centre whether 0.5 or 1 unit away.
    return _force + offset.Normalized() * _gravity;
}

void ForceField::OnEnable() {
    std::vector<ForceField*>& fields = Registry();
    // Enabling twice must not add a second entry, which would double the push.
    if (std::find(fields.begin(), fields.end(), this) == fields.end()) fields.push_back(this);
}

void ForceField::OnDisable() { Leave(); }

void ForceField::Leave() {
    std::vector<ForceField*>& fields = Registry();
    // Keeps the order of the others, and does nothing when the field has already left.
    fields.erase(std::remove(fields.begin(), fields.end(), this), fields.end());
}

std::vector<ForceField*>& ForceField::Registry() {
    // Never destroyed: emitters and fields torn down during static destruction still find it.
    static auto* fields = new std::vector<ForceField*>();
    return *fields;
}

}  // namespace engine
