#pragma once
// Position, rotation and scale of a scene object relative to its parent, with the world values
// kept beside them.
//
// World cache: the world position, rotation and scale are worked out the first time they are
// asked for after a change and kept until the next change of this transform or an ancestor. A
// change marks the transform's subtree stale, stopping at transforms already stale (a fresh
// transform always has a fresh parent, so a stale one's subtree is stale already); asking brings
// the parents up to date first. Rotation and scale are the products up the chain; a point (the
// position too) goes through the parent's kept three, one rotation and no walk, which may round
// the last bit differently from mapping it level by level. Where a rotation sits below a scale
// that is not the same on every axis (a shear, which those three cannot express) points walk the
// chain.
//
// Change tracking: a transform can be watched (the physics world watches the transforms that
// carry colliders). Every change of a local value or of the parent tells the watchers of the
// transform and of all its descendants. Each transform counts the watchers in its subtree, so a
// change to a transform that nothing below it watches costs one branch.
//
// Every change also takes a fresh stamp from one count that all transforms share, so a keeper of
// something worked out from a world placement can ask later, without a watcher to keep alive,
// whether anything up the parent chain has changed since.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

class SceneObject;

// Hears when the world placement of a watched transform changes: its own local values, an
// ancestor's, or the parent chain (parentChanged). Watchers must not change the hierarchy from
// the callback.
class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    virtual ~TransformWatcher() = default;
    virtual void OnTransformChanged(bool parentChanged) = 0;

private:
    friend class Transform;
    TransformWatcher* _nextWatcher = nullptr;
};

class Transform {
public:
    explicit Transform(SceneObject& object) : _object(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *_object; }

    Vec3 LocalPosition() const { return _localPosition; }
    // Every write counts as a change for stamps and watchers; one that leaves the value as it was,
    // bit for bit, keeps the world values (layouts write their results again every time they run).
    void LocalPosition(Vec3 p) { Write(_localPosition, p); }
    Quat LocalRotation() const { return _localRotation; }
    void LocalRotation(Quat q) { Write(_localRotation, q); }
    Vec3 LocalScale() const { return _localScale; }
    void LocalScale(Vec3 s) { Write(_localScale, s); }
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void LocalEulerAngles(Vec3 degrees) { Write(_localRotation, Quat::Euler(degrees)); }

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
    // TransformPoint for several points at once, in place: one walk up the parents for all.
    void TransformPoints(Vec3* points, int count) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Mat4 LocalToWorld() const;

    Transform* Parent() const { return _parent; }
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const small_blocks::Vector<Transform*>& Children() const {
        if (_childHoles != 0) CloseChildHoles();
        return _children;
    }
    std::size_t ChildCount() const { return Children().size(); }
    Transform& Child(std::size_t i) const { return *Children()[i]; }
    int SiblingIndex() const;
    // Moves this transform to `index` among its parent's children (clamped); order is what
    // hierarchy walks and layouts follow. Nothing happens at the scene root.
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;

    // A watcher hears about changes until it is removed. It is removed before it goes away,
    // unless it goes away together with this transform's object.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);
    bool Watched() const { return _watchers != nullptr; }

    // The shared count as it stands: a stamp taken now is older than every later change.
    static std::uint64_t LatestChange() { return _changes; }
    // Whether this transform or one of its ancestors changed after `stamp`; the walk stops short
    // of `above` where that is on the chain.
    bool ChangedSince(std::uint64_t stamp, const Transform* above = nullptr) const {
        for (const Transform* t = this; t && t != above; t = t->_parent)
            if (t->_changedAt > stamp) return true;
        return false;
    }
    // Counts as a change for stamps without moving anything: for what sits beside the transform
    // and shapes what is worked out from its placement (a rectangle's size and anchors).
    void Restamp() { _changedAt = ++_changes; }

private:
    friend class Scene;
    friend class SceneObject;
    template <class T>
    void Write(T& local, const T& value) {
        const bool moved = std::memcmp(&local, &value, sizeof(T)) != 0;
        local = value;
        Changed(false, moved);
    }
    void Changed(bool parentChanged, bool moved = true) {
        _changedAt = ++_changes;
        if (moved && !_worldStale) MarkWorldStale();
        if (_watchedBelow != 0) NotifyChanged(parentChanged);
    }
    void MarkWorldStale();
    const Transform& World() const {
        if (_worldStale) RefreshWorld();
        return *this;
    }
    void RefreshWorld() const;
    Vec3 KeptTransformPoint(Vec3 local) const;  // on fresh world values
    // The chain walked point by point: what the kept values stand for.
    Vec3 ChainTransformPoint(Vec3 local) const;
    Vec3 ChainInverseTransformPoint(Vec3 world) const;
    // A child that leaves leaves a hole where it stood, closed at the next look at the list, so
    // that emptying a parent of many children one by one costs no more than emptying it at once.
    void AddChild(Transform& child);
    void RemoveChild(Transform& child);
    void CloseChildHoles() const;
    void ClearChildren();
    void NotifyChanged(bool parentChanged);
    void AddWatchedBelow(std::int64_t delta);  // this transform and its ancestors
    void AddWatchedAbove(std::int64_t delta);  // its ancestors only
    SceneObject* _object;
    Transform* _parent = nullptr;
    // Beside the parent link, so that a walk up the chain mostly reads one cache line a transform.
    std::uint64_t _changedAt = 0;                        // the shared count at this transform's last change
    mutable small_blocks::Vector<Transform*> _children;  // may hold holes (nullptr); see RemoveChild
    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
    TransformWatcher* _watchers = nullptr;
    std::uint32_t _watchedBelow = 0;  // watchers on this transform and its descendants
    std::uint32_t _siblingIndex = 0;  // where this one stands in its parent's list, holes counted
    mutable std::uint32_t _childHoles = 0;
    mutable bool _worldStale = true;
    mutable bool _worldUnsheared = true;  // the kept three give every point of this transform
    mutable bool _worldUnrotated = true;
    mutable Vec3 _worldPosition{};
    mutable Quat _worldRotation{};
    mutable Vec3 _worldScale{1, 1, 1};
    static inline std::uint64_t _changes = 0;
};

}  // namespace engine
