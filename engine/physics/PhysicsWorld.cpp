/*
 * Keeps the colliders and bodies of a physics world, and answers overlap queries about them. Each
 * collider owns a slot in _entries that caches its shape, trigger flag, grid cells and body; the
 * grid and the bodies refer to colliders by slot index. A change to a collider only puts its slot
 * on a list, and ProcessChanges later recomputes what is listed, so code that reads cached shapes
 * must call it first. Freed slots are reused, which is why stale indices in that list are checked
 * before use.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Infinity would pass the comparison with zero, so finiteness is tested as well.
bool ValidCellSize(float size) { return std::isfinite(size) && size > 0; }

}  // namespace

std::vector<PhysicsWorld*>& PhysicsWorld::LiveWorlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// The grid starts with the default size, so a rejected value still leaves it usable. The newest
// world becomes the main one.
PhysicsWorld::PhysicsWorld(float cellSize) : _grid(SpatialGrid::DEFAULT_CELL_SIZE) {
    if (ValidCellSize(cellSize)) {
        _grid.CellSize(cellSize);
    } else {
        Log::Warning("A physics grid cell size must be a positive number; the default is used.");
    }
    _entries.reserve(4096);
    _freeEntries.reserve(256);
    _changed.reserve(1024);
    _bodies.reserve(16);
    _pairs.reserve(256);
    _nextPairs.reserve(256);
    _events.reserve(512);
    _bodyShapes.reserve(16);
    _candidates.reserve(256);
    LiveWorlds().push_back(this);
    _main = this;
}

// Clears the back pointers of colliders and bodies that outlive the world, so their own teardown
// does not reach into it.
PhysicsWorld::~PhysicsWorld() {
    for (Entry& e : _entries) {
        if (!e.collider) continue;
        e.collider->GetTransform().RemoveWatcher(*e.collider);
        e.collider->_world = nullptr;
    }
    for (KinematicBody* body : _bodies) {
        body->_world = nullptr;
        body->_colliders.clear();
    }
    auto& worlds = LiveWorlds();
    std::erase(worlds, this);
    // The most recently created world that remains takes over, or none.
    if (_main == this) _main = worlds.empty() ? nullptr : worlds.back();
}

void PhysicsWorld::CellSize(float size) {
    if (!ValidCellSize(size)) {
        Log::Warning("A physics grid cell size must be a positive number; the cell size is unchanged.");
        return;
    }
    // The cells below are computed from cached shapes, so those are brought up to date first.
    ProcessChanges();
    _grid.Clear();
    _grid.CellSize(size);
    for (std::uint32_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (!e.collider) continue;
        e.cells = _grid.RangeOf(e.shape.Bounds());
        _grid.Insert(i, e.cells);
    }
}

// ---- membership ----

void PhysicsWorld::Add(Collider& collider) {
    if (collider._world) return;
    std::uint32_t index;
    if (!_freeEntries.empty()) {
        index = _freeEntries.back();
        _freeEntries.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    // Taken only after the slot exists, because growing the vector may move the entries.
    Entry& e = _entries[index];
    e = Entry{};
    e.collider = &collider;
    e.shape = collider.WorldShape();
    e.trigger = collider.IsTrigger();
    e.cells = _grid.RangeOf(e.shape.Bounds());
    _grid.Insert(index, e.cells);
    collider._world = this;
    collider._entry = index;
    collider.GetTransform().AddWatcher(collider);
    Attach(index, FindBody(collider));
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.GetTransform().RemoveWatcher(collider);
    Forget(collider);
}

// Leaves the transform alone, so it also serves a collider whose hierarchy may be half freed. The
// cells and the body must be released before the entry is reset, since both are read from it.
void PhysicsWorld::Forget(Collider& collider) {
    const std::uint32_t index = collider._entry;
    Entry& e = _entries[index];
    _grid.Remove(index, e.cells);
    Attach(index, nullptr);
    e = Entry{};
    _freeEntries.push_back(index);
    collider._world = nullptr;
}

void PhysicsWorld::MarkChanged(Collider& collider, bool reparented) {
    Entry& e = _entries[collider._entry];
    // Recorded before the early return, so a new parent is not lost when the collider is already
    // listed for a plain move.
    e.reparented = e.reparented || reparented;
    if (e.changed) return;
    e.changed = true;
    _changed.push_back(collider._entry);
}

// Gives the body as last attached; a change of parent shows only after ProcessChanges.
KinematicBody* PhysicsWorld::BodyOf(const Collider& collider) const {
    return collider._world == this ? _entries[collider._entry].body : nullptr;
}

// Keeps both directions in step: the entry's body and that body's list of entries.
void PhysicsWorld::Attach(std::uint32_t index, KinematicBody* body) {
    Entry& e = _entries[index];
    if (e.body == body) return;
    if (e.body) std::erase(e.body->_colliders, index);
    e.body = body;
    if (body) body->_colliders.push_back(index);
}

KinematicBody* PhysicsWorld::FindBody(const Collider& collider) const {
    if (_bodies.empty()) return nullptr;
    // The nearest body up the hierarchy; bodies are few, so compare transforms rather than
    // searching components.
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        for (KinematicBody* body : _bodies)
            if (&body->GetTransform() == t) return body;
    return nullptr;
}

void PhysicsWorld::AddBody(KinematicBody& body) {
    if (body._world) return;
    body._world = this;
    // Must come before the claim, because FindBody only considers bodies in this list.
    _bodies.push_back(&body);
    // Claim the colliders already in the world below the body (unless a nearer body owns them).
    auto claim = [this](auto& self, SceneObject& object) -> void {
        for (const auto& component : object.Components())
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->_world == this)
                Attach(collider->_entry, FindBody(*collider));
        for (Transform* child : object.GetTransform().Children()) self(self, child->Object());
    };
    claim(claim, body.Object());
}

void PhysicsWorld::RemoveBody(KinematicBody& body) {
    // The body leaves the list first, so FindBody cannot hand its colliders back to it. Each pass
    // below then shortens _colliders by one, which ends the loop.
    std::erase(_bodies, &body);
    while (!body._colliders.empty()) {
        std::uint32_t index = body._colliders.back();
        Attach(index, nullptr);
        Attach(index, FindBody(*_entries[index].collider));  // an outer body, if any
    }
    body._world = nullptr;
}

// Unlike RemoveBody, this looks for no outer body, so it does not touch the hierarchy; the
// colliders are left without a body.
void PhysicsWorld::ForgetBody(KinematicBody& body) {
    std::erase(_bodies, &body);
    for (std::uint32_t index : body._colliders) _entries[index].body = nullptr;
    body._colliders.clear();
    body._world = nullptr;
}

// ---- keeping shapes current ----

void PhysicsWorld::Refresh(std::uint32_t index) {
    Entry& e = _entries[index];
    e.shape = e.collider->WorldShape();
    e.trigger = e.collider->IsTrigger();
    SpatialGrid::CellRange cells = _grid.RangeOf(e.shape.Bounds());
    // A small move often stays within the same cells; the shape is already updated and the grid
    // needs no work.
    if (cells == e.cells) return;
    _grid.Remove(index, e.cells);
    e.cells = cells;
    _grid.Insert(index, e.cells);
}

void PhysicsWorld::ProcessChanges() {
    for (std::size_t k = 0; k < _changed.size(); ++k) {
        const std::uint32_t index = _changed[k];
        Entry& e = _entries[index];
        if (!e.collider || !e.changed) continue;  // left the world since, or listed twice
        e.changed = false;
        Refresh(index);
        // Moving alone cannot change which body is nearest, so the search runs only after a parent
        // change.
        if (e.reparented) {
            e.reparented = false;
            Attach(index, FindBody(*e.collider));
        }
    }
    _changed.clear();
}

// Gives each search its own number for marking visited entries. Zero means not visited, so when
// the counter wraps all marks are reset and counting resumes at 1.
std::uint32_t PhysicsWorld::NextStamp() {
    if (++_stamp == 0) {
        for (Entry& e : _entries) e.stamp = 0;
        _stamp = 1;
    }
    return _stamp;
}

bool PhysicsWorld::Live(const Entry& e) const { return e.collider && !e.collider->Object().Destroyed(); }

// ---- queries ----

std::size_t PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Collider*>& out, QueryFilter filter) {
    // A negative half extent would turn the box inside out and make it miss everything it should
    // meet.
    Vec3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return Query(CollisionShape::Box(center, half), out, filter);
}

std::size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, QueryFilter filter) {
    return Query(CollisionShape::Sphere(center, std::fabs(radius)), out, filter);
}

std::size_t PhysicsWorld::Query(const CollisionShape& volume, std::vector<Collider*>& out, QueryFilter filter) {
    ProcessChanges();
    out.clear();
    const std::uint32_t stamp = NextStamp();
    _grid.ForEach(_grid.RangeOf(volume.Bounds()), [&](std::uint32_t index) {
        Entry& e = _entries[index];
        // A collider that spans several cells is offered once per cell; the stamp lets it through
        // once.
        if (e.stamp == stamp) return;
        e.stamp = stamp;
        if (!Live(e)) return;
        if (filter == QueryFilter::SolidsOnly && e.trigger) return;
        if (filter == QueryFilter::TriggersOnly && !e.trigger) return;
        if (CollisionShape::Overlaps(volume, e.shape)) out.push_back(e.collider);
    });
    // Sorting by instance id makes the result independent of the order in which the grid's cells
    // are visited.
    std::sort(out.begin(), out.end(),
              [](const Collider* x, const Collider* y) { return x->InstanceId() < y->InstanceId(); });
    return out.size();
}

}  // namespace engine
