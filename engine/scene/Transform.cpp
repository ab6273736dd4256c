/*
 * Works out world placement from local values on demand and keeps the parent and child links it
 * depends on. World position, rotation and scale are read through World(), which refreshes stale
 * ancestors first; their setters convert into the parent's space and end in Write, which stamps,
 * marks stale and notifies. Points use the kept world values unless a shear or a zero scale rules
 * that out, and then walk the chain. SetParent moves links, sibling slots and watcher counts
 * together, in an order that matters.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// A scale within 1e-12 of zero gives 0, not an infinity that would spread into local positions and
// scales.
float SafeDivide(float v, float s) { return std::fabs(s) > 1e-12f ? v / s : 0.0f; }

bool Uniform(Vec3 s) { return s.x == s.y && s.y == s.z; }

}  // namespace

void Transform::MarkWorldStale() {
    _worldStale = true;
    for (Transform* child : _children)
        if (child && !child->_worldStale) child->MarkWorldStale();
}

void Transform::RefreshWorld() const {
    if (!_parent) {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
        _worldUnsheared = true;
    } else {
        const Transform& parent = _parent->World();
        // With an unrotated parent at (1, 0, 0) scaled by 2, a local (3, 0, 0) becomes 6 + 1, so
        // (7, 0, 0).
        _worldPosition = parent.KeptTransformPoint(_localPosition);
        _worldRotation = parent._worldRotation * _localRotation;
        _worldScale = Vec3::Scale(parent._worldScale, _localScale);
        // A rotation commutes with the scale above it only when that scale is the same on every
        // axis (or there is no rotation): otherwise the chain shears what it maps.
        _worldUnsheared = parent._worldUnsheared && (Uniform(parent._worldScale) || _localRotation == Quat::Identity());
    }
    _worldUnrotated = _worldRotation == Quat::Identity();
    _worldStale = false;
}

Vec3 Transform::KeptTransformPoint(Vec3 local) const {
    if (!_worldUnsheared) return ChainTransformPoint(local);
    const Vec3 scaled = Vec3::Scale(_worldScale, local);
    return (_worldUnrotated ? scaled : _worldRotation * scaled) + _worldPosition;
}

Vec3 Transform::ChainTransformPoint(Vec3 local) const {
    Vec3 p = _localRotation * Vec3::Scale(_localScale, local) + _localPosition;
    return _parent ? _parent->ChainTransformPoint(p) : p;
}

// Undoes ChainTransformPoint from the root down: the parents bring the point into this transform's
// parent space first, then offset, rotation and scale are removed in that order.
Vec3 Transform::ChainInverseTransformPoint(Vec3 world) const {
    Vec3 p = _parent ? _parent->ChainInverseTransformPoint(world) : world;
    p = _localRotation.Inverse() * (p - _localPosition);
    return {SafeDivide(p.x, _localScale.x), SafeDivide(p.y, _localScale.y), SafeDivide(p.z, _localScale.z)};
}

Vec3 Transform::Position() const { return World()._worldPosition; }

Quat Transform::Rotation() const { return World()._worldRotation; }

Vec3 Transform::LossyScale() const { return World()._worldScale; }

Vec3 Transform::TransformPoint(Vec3 local) const { return World().KeptTransformPoint(local); }

void Transform::TransformPoints(Vec3* points, int count) const {
    const Transform& w = World();
    // Under shear each point walks the chain on its own; the other branches share one set of world
    // values.
    if (!w._worldUnsheared) {
        for (int i = 0; i < count; ++i) points[i] = ChainTransformPoint(points[i]);
    } else if (w._worldUnrotated) {
        for (int i = 0; i < count; ++i) points[i] = Vec3::Scale(w._worldScale, points[i]) + w._worldPosition;
    } else {
        for (int i = 0; i < count; ++i)
            points[i] = w._worldRotation * Vec3::Scale(w._worldScale, points[i]) + w._worldPosition;
    }
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform& w = World();
    const Vec3 s = w._worldScale;
    // A scale of zero on some axis loses that axis at the level where it sits: the chain says what
    // survives.
    if (!w._worldUnsheared || !(std::fabs(s.x) > 1e-12f && std::fabs(s.y) > 1e-12f && std::fabs(s.z) > 1e-12f))
        return ChainInverseTransformPoint(world);
    // Takes (7, 0, 0) back to (3, 0, 0) for position (1, 0, 0) and scale 2: 7 - 1 = 6, then 6 / 2.
    const Vec3 moved = world - w._worldPosition;
    const Vec3 p = w._worldUnrotated ? moved : w._worldRotation.Inverse() * moved;
    return {p.x / s.x, p.y / s.y, p.z / s.z};
}

void Transform::Position(Vec3 world) { Write(_localPosition, _parent ? _parent->InverseTransformPoint(world) : world); }

void Transform::Rotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left; normalizing
    // keeps rounding from building up over repeated writes.
    Write(_localRotation, _parent ? (_parent->Rotation().Inverse() * world).Normalized() : world);
}

void Transform::LookAt(Vec3 target, Vec3 up) { Rotation(Quat::LookRotation(target - Position(), up)); }

// Multiplied up the chain on each call and not kept; a matrix can hold the shear that separate
// position, rotation and scale cannot.
Mat4 Transform::LocalToWorld() const {
    Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    // The stored index counts holes, so they are closed before it is handed out.
    if (_parent->_childHoles != 0) _parent->CloseChildHoles();
    return static_cast<int>(_siblingIndex);
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    if (_parent->_childHoles != 0) _parent->CloseChildHoles();
    const std::size_t from = _siblingIndex;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // Clamped after the erase, so the index means the final place: moving A to 2 in A B C D gives
    // B C A D, and 10 would put it last, at 3.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    // Only the slots between the old and new place have shifted; the rest keep their index.
    for (std::size_t i = std::min(from, at); i <= std::max(from, at); ++i)
        siblings[i]->_siblingIndex = static_cast<std::uint32_t>(i);
    Changed(false);
}

void Transform::AddChild(Transform& child) {
    child._siblingIndex = static_cast<std::uint32_t>(_children.size());
    _children.push_back(&child);
}

void Transform::RemoveChild(Transform& child) {
    const std::size_t at = child._siblingIndex;
    if (at + 1 == _children.size()) {
        _children.pop_back();
    } else {
        // Leaving a hole keeps the later siblings' indexes right: removing B from A B C leaves C
        // at 2.
        _children[at] = nullptr;
        ++_childHoles;
    }
}

void Transform::ClearChildren() {
    _children.clear();
    _childHoles = 0;
}

// Const because reading the list through Children() triggers it. Renumbering must follow the
// erase, since RemoveChild finds a child by its stored index alone.
void Transform::CloseChildHoles() const {
    std::erase(_children, nullptr);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->_siblingIndex = static_cast<std::uint32_t>(i);
    _childHoles = 0;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // a transform as its own parent.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Warning("A transform cannot become a child of its own descendant.", _object);
        return;
    }
    // Read before any link changes, while the old parent chain still gives the placement to keep.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();
    bool wasActive = _object->ActiveInHierarchy();
    Scene& scene = _object->GetScene();
    const std::uint32_t watched = _watchedBelow;
    // AddWatchedAbove follows _parent, so the old ancestors must give up this subtree's watchers
    // before the link moves, and the new ones gain them after it.
    if (watched != 0) AddWatchedAbove(-static_cast<std::int64_t>(watched));
    // The old parent's tree loses this one; the new one's gain is counted below.
    if (_parent) scene.TreeChanged(&_parent->Object());
    if (_parent) {
        _parent->RemoveChild(*this);
    } else {
        scene.RemoveRoot(*_object);
    }
    _parent = parent;
    if (parent) {
        parent->AddChild(*this);
    } else {
        scene._roots.push_back(_object);
    }
    if (watched != 0) AddWatchedAbove(static_cast<std::int64_t>(watched));
    if (worldPositionStays) {
        Position(worldPosition);
        Rotation(worldRotation);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
        // A world scale of 4 under a parent scaled by 2 becomes a local 2. Set without Write,
        // since the Changed call below covers it.
        _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    // Needed even when the placement is kept, as the cached values came from the old chain.
    // Watchers then hear three calls: two from the position and rotation writes, and this one with
    // parentChanged set.
    Changed(true);
    scene.OnParentChanged(*_object, wasActive);
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // The link lives in the watcher itself, so a watcher can stand in only one transform's list,
    // and only once. New ones go in front and are told first.
    watcher._nextWatcher = _watchers;
    _watchers = &watcher;
    AddWatchedBelow(1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the links rather than the watchers, so the head is unhooked like any other. A watcher
    // that is not in the list changes nothing, the counts included.
    for (TransformWatcher** link = &_watchers; *link; link = &(*link)->_nextWatcher) {
        if (*link != &watcher) continue;
        *link = watcher._nextWatcher;
        watcher._nextWatcher = nullptr;
        AddWatchedBelow(-1);
        return;
    }
}

void Transform::AddWatchedBelow(std::int64_t delta) {
    // Added as signed 64-bit, so that a negative delta lowers the unsigned count.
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
    // Reads the raw list, so holes are skipped here, and enters only branches that have a watcher
    // somewhere in them.
    for (Transform* child : _children)
        if (child && child->_watchedBelow != 0) child->NotifyChanged(parentChanged);
}

}  // namespace engine
