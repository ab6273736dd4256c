#pragma once
// The base of every behaviour. A component overrides only the hooks it needs; the scene puts a
// component into a tick list (Update, LateUpdate, FixedUpdate) only when its class overrides that
// tick, so a frame costs nothing for components that do nothing.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SmallBlocks.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;
class Collider;

enum TickFlags : std::uint8_t { TICK_UPDATE = 1, TICK_LATE_UPDATE = 2, TICK_FIXED_UPDATE = 4 };

// The scene keeps one tick list per flag, at the flag's bit position, so a flag and its list can
// never disagree.
inline constexpr int TICK_LIST_COUNT = 3;
constexpr int TickList(TickFlags flag) { return std::countr_zero(static_cast<unsigned>(flag)); }
static_assert(std::has_single_bit(static_cast<unsigned>(TICK_UPDATE)) &&
                  std::has_single_bit(static_cast<unsigned>(TICK_LATE_UPDATE)) &&
                  std::has_single_bit(static_cast<unsigned>(TICK_FIXED_UPDATE)),
              "each tick flag is one bit, the bit of its list");
static_assert(TickList(TICK_UPDATE) < TICK_LIST_COUNT && TickList(TICK_LATE_UPDATE) < TICK_LIST_COUNT &&
                  TickList(TICK_FIXED_UPDATE) < TICK_LIST_COUNT,
              "every tick flag has a list");

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    HATCHVALE_SMALL_BLOCKS

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    int InstanceId() const { return _instanceId; }
    // The id of this component's concrete class (see ComponentType.h); -1 until attached.
    int TypeId() const { return _typeId; }

    bool Enabled() const { return _enabled; }
    void Enabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Started() const { return _started; }
    bool Awoken() const { return _awoken; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines belong to this component and die with its object's deactivation or destruction.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool RoutineRunning(RoutineHandle handle) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class RoutineScheduler;

    // Packed, as a large map holds hundreds of thousands of components: 48 bytes with the
    // virtual table's pointer. A program has a few hundred component classes, far below the
    // id's limit.
    SceneObject* _object = nullptr;
    int _instanceId = 0;
    std::int16_t _typeId = -1;
    std::uint8_t _ticks = 0;
    bool _enabled : 1 = true;      // the component's own flag
    bool _enabledNow : 1 = false;  // OnEnable ran and OnDisable has not
    bool _awoken : 1 = false;
    bool _started : 1 = false;
    bool _startQueued : 1 = false;
    bool _pending : 1 = false;  // waiting for the end of a build batch to wake
    int _routineCount = 0;
    std::uint32_t _firstRoutine = ~std::uint32_t{0};  // the scheduler's slot of the oldest, if any
    int _startIndex = -1;                             // place in the scene's start queue while queued
    int _listIndex[TICK_LIST_COUNT] = {-1, -1, -1};
};

// `component` as a T (derived classes and interfaces included), or null.
template <class T>
T* ComponentAs(Component* component) {
    using Plain = std::remove_cv_t<T>;
    constexpr bool IS_COMPONENT = std::is_base_of_v<Component, Plain>;
    const int id = component->TypeId();
    if constexpr (IS_COMPONENT) {
        if (id == component_type::Of<Plain>()) return static_cast<T*>(component);
        if constexpr (std::is_final_v<Plain>) return nullptr;
    }
    if (id < 0) return dynamic_cast<T*>(component);
    auto& known = component_type::Answers<Plain>::known;
    const auto slot = static_cast<std::size_t>(id);
    if (slot >= known.size()) known.resize(slot + 1, 0);
    if (known[slot] == 0) known[slot] = dynamic_cast<T*>(component) ? 1 : 2;
    if (known[slot] == 2) return nullptr;
    if constexpr (IS_COMPONENT)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

}  // namespace engine
