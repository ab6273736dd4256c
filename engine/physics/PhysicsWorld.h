#pragma once
// The physics of one scene: colliders, kinematic bodies, trigger reports and overlap queries.
//
// Lifetime: the owner (the app, a test) creates the world, which becomes the current one
// (Main()), and registers it with the engine as a fixed-step system. Colliders and bodies join
// the current world when they are enabled. Destroying the world takes every collider and body
// out of physics; the owner unregisters it from the engine first if the engine lives on.
//
// One step (FixedStep, after FixedUpdate):
//   1. Every enabled body moves by Velocity * fixed dt, in the order the bodies joined. Solid
//      static colliders push it out in the ground plane, so it stops against them and slides
//      along them; a move longer than half the body's narrowest footprint radius is split into
//      sub-steps, so it never passes through a thin wall.
//   2. Trigger pairs are computed: each collider of a body against every trigger collider that
//      is not part of the same body (two bodies' trigger colliders make one pair).
//   3. Pairs are compared with the previous step's, and callbacks run: first every exit, then
//      every enter, each in ascending (body collider, trigger collider) creation order. For one
//      pair the body's object is called first (other = the trigger collider), then the trigger's
//      object (other = the body's collider); on each object every enabled component in component
//      order.
//
// Leaving while inside: a collider that is disabled or whose object is deactivated ends its pairs
// at the next step, and the exit goes to whichever side still has enabled components, with the
// departed collider as `other` (its memory lives as long as its object). A destroyed collider's
// pairs are dropped without any callback: its own side is being destroyed, and the other side
// cannot be handed a collider that is freed at the end of the frame. Enters and exits between a
// step and its callbacks are checked again before each call: nothing is called on, or with, a
// collider whose object has been destroyed since.
//
// Pairs are sampled at steps: a visit that starts and ends between two steps is not reported.
// At this game's speeds (up to about 10 units/s, 0.02 s steps) a body cannot skip over a trigger
// half a unit wide within one step.
//
// Queries return every collider touching the volume whose object is alive, in ascending creation
// order (Component::InstanceId), and see every change made since the last step at once.
#include <cstdint>
#include <vector>

#include "engine/core/FixedStepSystem.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class KinematicBody;
class SceneObject;

enum class QueryFilter { All, SolidsOnly, TriggersOnly };

class PhysicsWorld final : public FixedStepSystem {
public:
    explicit PhysicsWorld(float cellSize = SpatialGrid::DEFAULT_CELL_SIZE);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world that colliders and bodies join when enabled: the newest live one unless the owner
    // sets another.
    static PhysicsWorld* Main() { return _main; }
    static void SetMain(PhysicsWorld* world) { _main = world; }

    float CellSize() const { return _grid.CellSize(); }
    // Re-buckets every collider; meant for set-up.
    void CellSize(float size);

    void FixedStep() override;
    void Step(float dt);

    // Clears `out`, fills it and returns the count. Allocation-free when `out` has the capacity.
    std::size_t OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Collider*>& out,
                           QueryFilter filter = QueryFilter::All);
    std::size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out,
                              QueryFilter filter = QueryFilter::All);

    std::size_t ColliderCount() const { return _entries.size() - _freeEntries.size(); }
    std::size_t BodyCount() const { return _bodies.size(); }

private:
    friend class Collider;
    friend class KinematicBody;

    // Sub-steps never shrink below this radius, and a step never splits into more than
    // MAX_SUB_STEPS, so a body with a degenerate shape or an absurd speed cannot stall a frame.
    static constexpr float MIN_SUB_STEP_RADIUS = 0.01f;
    static constexpr int MAX_SUB_STEPS = 64;
    static constexpr int MAX_PUSH_PASSES = 4;

    struct Entry {
        Collider* collider = nullptr;  // null: free
        CollisionShape shape;
        SpatialGrid::CellRange cells;
        KinematicBody* body = nullptr;
        std::uint32_t stamp = 0;
        bool trigger = false;
        bool changed = false;
        bool reparented = false;
    };
    struct Pair {
        std::uint64_t key;  // body collider id, trigger collider id
        Ref<Collider> body;
        Ref<Collider> trigger;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Event {
        Ref<Collider> body;
        Ref<Collider> trigger;
        bool enter;
    };

    // From colliders and bodies.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(Collider& collider);
    void MarkChanged(Collider& collider, bool reparented);
    KinematicBody* BodyOf(const Collider& collider) const;
    void AddBody(KinematicBody& body);
    void RemoveBody(KinematicBody& body);
    void ForgetBody(KinematicBody& body);

    void Refresh(std::uint32_t index);
    void ProcessChanges();
    void Attach(std::uint32_t index, KinematicBody* body);
    KinematicBody* FindBody(const Collider& collider) const;
    std::uint32_t NextStamp();
    bool Live(const Entry& entry) const;
    void MoveBody(KinematicBody& body, float dt);
    void FindPairs();
    void Dispatch();
    static void Notify(SceneObject& target, const Ref<Collider>& other, bool enter);
    std::size_t Query(const CollisionShape& volume, std::vector<Collider*>& out, QueryFilter filter);

    static inline PhysicsWorld* _main = nullptr;
    static std::vector<PhysicsWorld*>& LiveWorlds();

    SpatialGrid _grid;
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _freeEntries;
    std::vector<std::uint32_t> _changed;
    std::vector<KinematicBody*> _bodies;
    std::vector<Pair> _pairs;      // the last step's, sorted
    std::vector<Pair> _nextPairs;  // scratch for this step's
    std::vector<Event> _events;
    std::vector<CollisionShape> _bodyShapes;
    std::vector<std::uint32_t> _candidates;
    std::uint32_t _stamp = 0;
    bool _dispatching = false;
};

}  // namespace engine
