// The physics world's step: kinematic bodies moved and pushed out of the solids they meet, then
// the pairs of overlapping trigger colliders compared with the step before, and their enters and
// exits told to both sides' components.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Packs the two instance ids into one sortable number, the body's collider in the upper 32 bits:
// ids 2 and 5 give 0x0000000200000005. The order matters, since swapping the two would give a
// different key and break the match with the step before.
std::uint64_t PairKey(const Collider& body, const Collider& trigger) {
    return (std::uint64_t{static_cast<std::uint32_t>(body.InstanceId())} << 32) |
           static_cast<std::uint32_t>(trigger.InstanceId());
}

}  // namespace

void PhysicsWorld::FixedStep() { Step(Time::FixedDeltaTime()); }

void PhysicsWorld::Step(float dt) {
    // Dispatch is still walking _events at this point, and a nested step would clear and refill
    // that list under it.
    if (_dispatching) {
        Log::Warning("A physics step cannot run from inside a trigger callback; it is skipped.");
        return;
    }
    // Brings shapes, grid cells and body ownership up to date first, because MoveBody reads the
    // stored entries and not the colliders.
    ProcessChanges();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        KinematicBody& body = *_bodies[i];
        if (!body.Object().Destroyed()) MoveBody(body, dt);
    }
    // Moving the bodies changed their transforms, so the entries are refreshed again; otherwise
    // the pairs would be searched at the old places.
    ProcessChanges();
    FindPairs();

    // Both lists are sorted: one merge for the exits, one for the enters.
    _events.clear();
    // Example with old keys 1, 3 and new keys 2, 3: this loop finds no match for 1 and records an
    // exit, then skips 3 because both lists hold it. The second loop skips 1 and 3 in the same way
    // and records an enter for 2. All exits therefore come before all enters.
    std::size_t a = 0, b = 0;
    while (a < _pairs.size()) {
        if (b < _nextPairs.size() && _nextPairs[b].key < _pairs[a].key) {
            ++b;
        } else if (b < _nextPairs.size() && _nextPairs[b].key == _pairs[a].key) {
            ++a;
            ++b;
        } else {
            const Pair& gone = _pairs[a++];
            // An exit needs both colliders to exist still; a pair that lost one of them is dropped
            // without an event.
            if (gone.body.Alive() && gone.trigger.Alive()) _events.push_back({gone.body, gone.trigger, false});
        }
    }
    a = 0;
    b = 0;
    while (b < _nextPairs.size()) {
        if (a < _pairs.size() && _pairs[a].key < _nextPairs[b].key) {
            ++a;
        } else if (a < _pairs.size() && _pairs[a].key == _nextPairs[b].key) {
            ++a;
            ++b;
        } else {
            const Pair& fresh = _nextPairs[b++];
            _events.push_back({fresh.body, fresh.trigger, true});
        }
    }
    // This step's pairs become the ones the next step compares with, and the swap lets both lists
    // keep their storage.
    _pairs.swap(_nextPairs);
    Dispatch();
}

// Gathers the body's solid shapes, finds the static solids near its path, then walks the path in
// sub-steps, pushing the body out after each one. The transform is written once, at the end.
void PhysicsWorld::MoveBody(KinematicBody& body, float dt) {
    Vec3 delta = body.Velocity * dt;
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) {
        Log::Warning("A kinematic body's velocity is not a finite number; the body is stopped.", &body.Object());
        body.Velocity = {};
        return;
    }
    // A body with no motion is left exactly where it is, so it is not pushed out of a solid that
    // overlaps it.
    if (delta == Vec3{}) return;

    _bodyShapes.clear();
    float radius = std::numeric_limits<float>::max();
    Aabb swept{};
    for (std::uint32_t index : body._colliders) {
        const Entry& e = _entries[index];
        if (!Live(e) || e.trigger) continue;
        Aabb bounds = e.shape.Bounds();
        swept = _bodyShapes.empty() ? bounds : Aabb::Union(swept, bounds);
        _bodyShapes.push_back(e.shape);
        // The narrowest shape sets the sub-step length for the whole body.
        radius = std::min(radius, e.shape.FootprintRadius());
    }
    Transform& transform = body.GetTransform();
    Vec3 offset = delta;
    if (!_bodyShapes.empty()) {
        // Covers the start, the end and the space between, so one grid search serves every
        // sub-step.
        swept = Aabb::Union(swept, swept.Translated(delta));
        const std::uint32_t stamp = NextStamp();
        _candidates.clear();
        _grid.ForEach(_grid.RangeOf(swept), [&](std::uint32_t index) {
            Entry& e = _entries[index];
            if (e.stamp == stamp) return;
            e.stamp = stamp;
            // Skipping entries that have a body leaves out this body's own colliders as well as
            // those of other bodies.
            if (e.trigger || e.body || !Live(e) || !e.shape.Bounds().Intersects(swept)) return;
            _candidates.push_back(index);
        });
        if (!_candidates.empty()) {
            const float horizontal = std::sqrt(delta.x * delta.x + delta.z * delta.z);
            // Each sub-step covers at most half the footprint radius, unless MAX_SUB_STEPS caps
            // the count. With a radius of 0.5 (if that is above the minimum) the limit is 0.25, so
            // a horizontal move of 1 takes 4 steps. A purely vertical move still gets one.
            const float maxStep = 0.5f * std::max(radius, MIN_SUB_STEP_RADIUS);
            const int steps = std::clamp(static_cast<int>(std::ceil(horizontal / maxStep)), 1, MAX_SUB_STEPS);
            const Vec3 part = delta / static_cast<float>(steps);
            offset = {};
            for (int s = 0; s < steps; ++s) {
                offset += part;
                // Leaving one solid can push the body into another, as in a corner, so the passes
                // repeat until one of them pushes nothing or the limit is reached. All shapes
                // share one offset, which keeps the body rigid.
                for (int pass = 0; pass < MAX_PUSH_PASSES; ++pass) {
                    bool pushed = false;
                    for (const CollisionShape& shape : _bodyShapes)
                        for (std::uint32_t index : _candidates) {
                            Vec3 push = CollisionShape::PushOut(shape.Translated(offset), _entries[index].shape);
                            if (push == Vec3{}) continue;
                            offset += push;
                            pushed = true;
                        }
                    if (!pushed) break;
                }
            }
        }
    }
    transform.Position(transform.Position() + offset);
}

void PhysicsWorld::FindPairs() {
    _nextPairs.clear();
    for (KinematicBody* body : _bodies) {
        if (body->Object().Destroyed()) continue;
        for (std::uint32_t index : body->_colliders) {
            const Entry& self = _entries[index];
            if (!Live(self)) continue;
            // A fresh stamp for each collider, so a trigger can pair with several colliders of the
            // same body, but only once with each.
            const std::uint32_t stamp = NextStamp();
            _grid.ForEach(_grid.RangeOf(self.shape.Bounds()), [&](std::uint32_t other) {
                Entry& o = _entries[other];
                if (o.stamp == stamp) return;
                o.stamp = stamp;
                // Only triggers outside this body qualify; static triggers have a null body and
                // pass.
                if (!o.trigger || o.body == body || !Live(o)) return;
                // Two bodies' trigger colliders overlap once, not once from each side.
                if (o.body && self.trigger && o.collider->InstanceId() < self.collider->InstanceId()) return;
                if (!CollisionShape::Overlaps(self.shape, o.shape)) return;
                _nextPairs.push_back(
                    {PairKey(*self.collider, *o.collider), Ref<Collider>(self.collider), Ref<Collider>(o.collider)});
            });
        }
    }
    // Step's merges need both lists in key order.
    std::sort(_nextPairs.begin(), _nextPairs.end());
}

void PhysicsWorld::Dispatch() {
    _dispatching = true;
    for (std::size_t k = 0; k < _events.size(); ++k) {
        const Event event = _events[k];
        // The body's side hears first. Each reference is resolved just before use, since an
        // earlier callback may have destroyed the collider.
        if (Collider* body = event.body.Get()) Notify(body->Object(), event.trigger, event.enter);
        if (Collider* trigger = event.trigger.Get()) Notify(trigger->Object(), event.body, event.enter);
    }
    _dispatching = false;
}

void PhysicsWorld::Notify(SceneObject& target, const Ref<Collider>& other, bool enter) {
    // Index loop and fresh checks: a callback may add components, destroy either object or
    // disable anything.
    for (std::size_t i = 0; i < target.Components().size(); ++i) {
        Collider* o = other.Get();
        if (!o || target.Destroyed()) return;
        Component& c = *target.Components()[i];
        if (!c.IsActiveAndEnabled()) continue;
        if (enter)
            c.OnTriggerEnter(*o);
        else
            c.OnTriggerExit(*o);
    }
}

}  // namespace engine
