/*
 * Works out world placements from local values and keeps the parent links, sibling order and
 * watcher counts in step. Reads recurse or loop up the parent chain; world setters convert through
 * the parent and store local values. Writes end in Changed, which stamps the transform and, where
 * the subtree has watchers, goes down through NotifyChanged. SetParent moves the links and the
 * counts together, then tells the scene.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then translation: with scale 2, no rotation and position (5, 0, 0),
    // local (1, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vec3 p = _localRotation * Vec3::Scale(_localScale, local) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

void Transform::TransformPoints(Vec3* points, int count) const {
    for (const Transform* t = this; t; t = t->_parent)
        for (int i = 0; i < count; ++i) points[i] = t->_localRotation * Vec3::Scale(t->_localScale, points[i]) + t->_localPosition;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The ancestors are undone first, from the root down, then this transform's own steps in
    // reverse order.
    Vec3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = _localRotation.Inverse() * (p - _localPosition);
    // A nearly zero scale has no inverse, so that axis yields 0 instead of an infinity or NaN.
    auto safe = [](float v, float s) { return std::fabs(s) > 1e-12f ? v / s : 0.0f; };
    return {safe(p.x, _localScale.x), safe(p.y, _localScale.y), safe(p.z, _localScale.z)};
}

Vec3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::Position(Vec3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
    Changed(false);
}

Quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::Rotation(Quat world) {
    _localRotation = _parent ? (_parent->Rotation().Inverse() * world).Normalized() : world;
    Changed(false);
}

Vec3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate under a rotated,
    // unevenly scaled chain.
    return _parent ? Vec3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAt(Vec3 target, Vec3 up) { Rotation(Quat::LookRotation(target - Position(), up)); }

Mat4 Transform::LocalToWorld() const {
    Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

int Transform::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : std::vector<Transform*>{};
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the erase, so the index counts positions without this transform: in A, B, C,
    // moving A to 1 gives B, A, C, and moving it to 9 clamps to 2 and gives B, C, A.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    Changed(false);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf also accepts the transform itself, so this refuses self-parenting as well as
    // cycles, which would make every upward walk endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Warning("A transform cannot become a child of its own descendant.", _object);
        return;
    }
    // World values are read before relinking, while they still go through the old parent.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();
    bool wasActive = _object->ActiveInHierarchy();
    Scene& scene = _object->GetScene();
    const std::uint32_t watched = _watchedBelow;
    // Must run while _parent is still the old one: with 3 watchers in this subtree, an old
    // ancestor counting 5 drops to 2. The new ancestors gain the 3 once the link is set.
    if (watched != 0) AddWatchedAbove(-static_cast<std::int64_t>(watched));
    // The old parent's tree loses this one; the new one's gain is counted below.
    if (_parent) scene.TreeChanged(&_parent->Object());
    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        scene.RemoveRoot(*_object);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        scene._roots.push_back(_object);
    }
    if (watched != 0) AddWatchedAbove(static_cast<std::int64_t>(watched));
    if (worldPositionStays) {
        // These setters convert through the new parent, so they must follow the relinking.
        Position(worldPosition);
        Rotation(worldRotation);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
        auto safe = [](float v, float s) { return std::fabs(s) > 1e-12f ? v / s : 0.0f; };
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        _localScale = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                       safe(worldScale.z, parentScale.z)};
    }
    // Comes last, so that watchers told of the parent change see the final links and local values.
    Changed(true);
    scene.OnParentChanged(*_object, wasActive);
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    watcher._nextWatcher = _watchers;
    _watchers = &watcher;
    AddWatchedBelow(1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the links rather than the nodes, so removing the head needs no special case. A watcher
    // that isn't listed leaves the counts untouched.
    for (TransformWatcher** link = &_watchers; *link; link = &(*link)->_nextWatcher) {
        if (*link != &watcher) continue;
        *link = watcher._nextWatcher;
        watcher._nextWatcher = nullptr;
        AddWatchedBelow(-1);
        return;
    }
}

void Transform::AddWatchedBelow(std::int64_t delta) {
    // The sum is signed so that a negative delta can lower the unsigned count.
    _watchedBelow = static_cast<std::uint32_t>(static_cast<std::int64_t>(_watchedBelow) + delta);
    AddWatchedAbove(delta);
}

void Transform::AddWatchedAbove(std::int64_t delta) {
    for (Transform* t = _parent; t; t = t->_parent)
        t->_watchedBelow = static_cast<std::uint32_t>(static_cast<std::int64_t>(t->_watchedBelow) + delta);
}

void Transform::NotifyChanged(bool parentChanged) {
    for (TransformWatcher* w = _watchers; w;) {
        TransformWatcher* next = w->_nextWatcher;  // read first: the callback may not keep the link
        w->OnTransformChanged(parentChanged);
        w = next;
    }
    // Subtrees without watchers are skipped whole.
    for (Transform* child : _children)
        if (child->_watchedBelow != 0) child->NotifyChanged(parentChanged);
}

}  // namespace engine
