#pragma once
// Position, rotation and scale of a scene object relative to its parent; world values are
// derived on demand by walking up the parent chain.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& object) : _object(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *_object; }

    Vec3 LocalPosition() const { return _localPosition; }
    void LocalPosition(Vec3 p) { _localPosition = p; }
    Quat LocalRotation() const { return _localRotation; }
    void LocalRotation(Quat q) { _localRotation = q; }
    Vec3 LocalScale() const { return _localScale; }
    void LocalScale(Vec3 s) { _localScale = s; }
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void LocalEulerAngles(Vec3 degrees) { _localRotation = Quat::Euler(degrees); }

    Vec3 Position() const;
    void Position(Vec3 world);
    Quat Rotation() const;
    void Rotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void EulerAngles(Vec3 degrees) { Rotation(Quat::Euler(degrees)); }
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::Up());

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Mat4 LocalToWorld() const;

    Transform* Parent() const { return _parent; }
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Transform& Child(std::size_t i) const { return *_children[i]; }
    int SiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Scene;
    friend class SceneObject;
    SceneObject* _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace engine
